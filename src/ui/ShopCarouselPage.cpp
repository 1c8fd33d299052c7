/*
 * Looks up the page's own RectTransform once, in Awake, for m_Rect.
 */
#include "ui/ShopCarouselPage.h"

namespace Korvel::UI {

void ShopCarouselPage::Awake() { m_Rect = GetComponent<Platform::RectTransform>(); }

}  // namespace Korvel::UI
