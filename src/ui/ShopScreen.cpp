/*
 * Keeps one group open within the shop by handing its list and remembered group to ShopSelection.
 */
#include "ui/ShopScreen.h"

#include "ui/ShopSelection.h"

namespace Korvel::UI {

void ShopScreen::Show() {
    Screen::Show();
    ShopSelection<ShopGroup>::Reopen(m_Groups, m_LastActiveGroup);
}

void ShopScreen::ShowGroup(ShopGroup& _group) { ShopSelection<ShopGroup>::Choose(m_Groups, m_LastActiveGroup, _group); }

// Leaves m_LastActiveGroup alone, so the next Show reopens the hidden group.
void ShopScreen::HideGroup(ShopGroup& _group) { _group.Hide(); }

ShopGroup* ShopScreen::GetActiveGroup() const { return ShopSelection<ShopGroup>::FirstActive(m_Groups); }

}  // namespace Korvel::UI
