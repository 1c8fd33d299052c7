#pragma once

#include <vector>

#include "platform/object/Ref.h"
#include "ui/ShopTab.h"

namespace Korvel::UI {

// A tab of the shop that holds tabs of its own, one open at a time; it reopens on the tab last
// chosen with ShowTab, else on its first.
class ShopGroup : public ShopTab {
public:
    std::vector<Platform::Ref<ShopTab>> m_Tabs;
    Platform::Ref<ShopTab> m_LastActiveTab;  // none until a tab button is used

    void Show() override;
    void ShowTab(ShopTab& _tab);
    void HideTab(ShopTab& _tab);
    // The first open tab, or none.
    ShopTab* GetActiveTab() const;
};

}  // namespace Korvel::UI
