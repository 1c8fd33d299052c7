#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Korvel::UI {

// One page of the shop carousel.
class ShopCarouselPage : public Platform::Component {
public:
    Platform::Ref<Platform::RectTransform> m_Rect;  // its own rectangle, taken at creation

    void Awake() override;
};

}  // namespace Korvel::UI
