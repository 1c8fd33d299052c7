#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "ui/ShopCarouselPage.h"

namespace Korvel::UI {

// Pages through the shop's item pages, which the grid lays side by side in the container:
// page i is in view when the container sits at x = -i x the grid's cell width from its
// anchors. The move is of the anchored position, not of the transform: a container anchored at
// its viewport's edge would otherwise rest half a viewport off.
class ShopCarousel : public Platform::Component {
public:
    static constexpr float kPageMoveSeconds = 0.2f;  // scaled game time

    Platform::Ref<Platform::RectTransform> m_PageContainer;
    Platform::Ref<Platform::GridLayout> m_PageGrid;
    std::vector<Platform::Ref<ShopCarouselPage>> m_Pages;
    std::int32_t m_ActivePageIndex = 0;

    // The page at m_ActivePageIndex; none when there is no such page.
    ShopCarouselPage* m_ActivePage() const;

    // Nothing on the last (first) page.
    void NextPage();
    void PrevPage();

private:
    void ShowPage(std::int32_t _index);
    // A linear move of the container's x; a new page move takes over from where this one is.
    [[nodiscard]] Platform::Routine DOMovePage(float _fromX, float _toX);

    Platform::RoutineHandle m_PageMove;
};

}  // namespace Korvel::UI
