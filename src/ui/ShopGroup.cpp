/*
 * Keeps one tab open within a group by handing its list and remembered tab to ShopSelection.
 */
#include "ui/ShopGroup.h"

#include "ui/ShopSelection.h"

namespace Korvel::UI {

void ShopGroup::Show() {
    ShopTab::Show();
    ShopSelection<ShopTab>::Reopen(m_Tabs, m_LastActiveTab);
}

void ShopGroup::ShowTab(ShopTab& _tab) { ShopSelection<ShopTab>::Choose(m_Tabs, m_LastActiveTab, _tab); }

// Leaves m_LastActiveTab alone, so the next Show reopens the hidden tab.
void ShopGroup::HideTab(ShopTab& _tab) { _tab.Hide(); }

ShopTab* ShopGroup::GetActiveTab() const { return ShopSelection<ShopTab>::FirstActive(m_Tabs); }

}  // namespace Korvel::UI
