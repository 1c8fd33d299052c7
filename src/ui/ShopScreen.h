#pragma once

#include <vector>

#include "platform/object/Ref.h"
#include "ui/Screen.h"
#include "ui/ShopGroup.h"

namespace Korvel::UI {

// The shop: groups of tabs, one group open at a time; it reopens on the group last chosen with
// ShowGroup, else on its first. Nothing in the game opens it yet.
class ShopScreen : public UI::Screen<ShopScreen> {
public:
    std::vector<Platform::Ref<ShopGroup>> m_Groups;
    Platform::Ref<ShopGroup> m_LastActiveGroup;  // none until a group button is used

    void Show() override;
    void ShowGroup(ShopGroup& _group);
    void HideGroup(ShopGroup& _group);
    // The first open group, or none.
    ShopGroup* GetActiveGroup() const;
};

}  // namespace Korvel::UI
