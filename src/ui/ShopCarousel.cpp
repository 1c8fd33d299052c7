/*
 * Steps through the pages and slides the container to the chosen one. NextPage and PrevPage check
 * the ends of the list; ShowPage records the new index at once and starts DOMovePage, which shifts
 * x a little each frame. The active page is therefore already the new one while the slide still
 * runs.
 */
#include "ui/ShopCarousel.h"

#include <algorithm>

#include "platform/loop/Time.h"

namespace Korvel::UI {

ShopCarouselPage* ShopCarousel::m_ActivePage() const {
    if (m_ActivePageIndex < 0 || static_cast<std::size_t>(m_ActivePageIndex) >= m_Pages.size()) {
        return nullptr;
    }
    return m_Pages[static_cast<std::size_t>(m_ActivePageIndex)].Get();
}

void ShopCarousel::NextPage() {
    // With no pages the right side is -1 and the step is refused; left unsigned, size() - 1 would
    // wrap to a huge number.
    if (static_cast<std::int64_t>(m_ActivePageIndex) + 1 <= static_cast<std::int64_t>(m_Pages.size()) - 1) {
        ShowPage(m_ActivePageIndex + 1);
    }
}

void ShopCarousel::PrevPage() {
    if (m_ActivePageIndex - 1 >= 0) {
        ShowPage(m_ActivePageIndex - 1);
    }
}

void ShopCarousel::ShowPage(std::int32_t _index) {
    m_ActivePageIndex = _index;
    if (!m_PageContainer || !m_PageGrid) {
        return;
    }
    // Two running moves would both write x in the same frames.
    StopRoutine(m_PageMove);
    const float fromX = m_PageContainer->GetAnchoredPosition().x;
    const float toX = -static_cast<float>(_index) * m_PageGrid->m_CellSize.x;
    m_PageMove = StartRoutine(DOMovePage(fromX, toX), "DOMovePage");
}

Platform::Routine ShopCarousel::DOMovePage(float _fromX, float _toX) {
    float elapsed = 0.0f;
    while (elapsed < kPageMoveSeconds) {
        co_await Platform::NextFrame();
        if (!m_PageContainer) {
            co_return;
        }
        elapsed += Platform::Time::DeltaTime();
        // The cap stops a long frame from overshooting: 0.25 s elapsed gives 1, not 1.25.
        const float progress = std::min(elapsed / kPageMoveSeconds, 1.0f);
        glm::vec2 position = m_PageContainer->GetAnchoredPosition();
        position.x = _fromX + (_toX - _fromX) * progress;
        m_PageContainer->SetAnchoredPosition(position);
    }
}

}  // namespace Korvel::UI
