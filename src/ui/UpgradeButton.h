#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"

namespace Korvel::UI {

// What the two upgrade buttons share: the widgets of one incremental property's button (its
// level, the next level's cost and value, the pay and the rewarded face) and the sale itself.
class UpgradeButton : public Platform::Component {
public:
    Platform::Ref<UI::CoreButton> m_Btn;
    Platform::Ref<Platform::Text> m_LevelText;
    Platform::Ref<Platform::Text> m_CostText;
    Platform::Ref<Platform::Text> m_ValueText;
    Platform::Ref<Platform::Text> m_TitleText;  // authored
    Platform::Ref<Platform::GameObject> m_RewardedContainer;
    Platform::Ref<Platform::GameObject> m_CostContainer;
    Platform::Ref<Platform::Image> m_Icon;  // authored
    std::string m_PropertyId;

protected:
    // The next level of m_PropertyId: given free for a watched advertisement, else sold at the
    // active map's price. False when there is no economy to sell it.
    bool Sell(bool _rewarded) const;
};

}  // namespace Korvel::UI
