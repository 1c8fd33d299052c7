/*
 * Lays out the shop screen as a tree: a group button picks a group, a tab button in it picks a
 * tab, and each tab holds a carousel of page cards. BuildShopScreen calls BuildGroup, which calls
 * BuildTab; the results go into the parent component's list, and each button passes its own group
 * or tab up to that parent.
 */
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UISceneParts.h"
#include "ui/CoreButton.h"
#include "ui/ScreenBuilder.h"
#include "ui/ShopCarousel.h"
#include "ui/ShopCarouselPage.h"
#include "ui/ShopGroup.h"
#include "ui/ShopScreen.h"
#include "ui/ShopTab.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;

// Shared by the container, the grid's cell and the strip, so that one page fills the view exactly;
// the strip is 900 * 2 = 1800 wide.
constexpr float kPageWidth = 900.0f;
constexpr int kPagesPerTab = 2;

// A tab: its button in the group's row and its container of carousel pages.
Korvel::UI::ShopTab& BuildTab(Korvel::UI::ShopGroup& group, Platform::Transform& groupRoot, const std::string& name,
                              float x) {
    Platform::GameObject& tabObject = Platform::GameObject::Create(name, &groupRoot);
    auto& tab = tabObject.AddComponent<Korvel::UI::ShopTab>();
    // The name is also the button's visible label. The button stands beside the tab's container,
    // not in it, so it can still be tapped while the container is hidden.
    tab.m_Button = UiBuilder::MakeButton<Korvel::UI::CoreButton>(
        name + "Tab", groupRoot, {{0.5f, 1.0f}, {0.5f, 1.0f}, {x, -300.0f}, {300.0f, 90.0f}}, name, kButtonGreen,
        [&group, &tab] { group.ShowTab(tab); });

    Platform::GameObject& container = UiBuilder::MakeRect(name + "Pages", groupRoot,
                                                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -80.0f}, {kPageWidth, 1100.0f}});
    tab.m_Container = container;
    // Pinned by its left edge, so page 0 fills the container and page 1 lies 900 to the right
    // until the strip is moved.
    Platform::GameObject& strip = UiBuilder::MakeRect(name + "Strip", container.GetTransform(),
                                                      {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {kPageWidth * kPagesPerTab, 0.0f}, {0.0f, 0.5f}});
    auto& grid = strip.AddComponent<Platform::GridLayout>();
    grid.m_CellSize = {kPageWidth, 1100.0f};
    auto& carousel = container.AddComponent<Korvel::UI::ShopCarousel>();
    carousel.m_PageContainer = strip.GetComponent<Platform::RectTransform>();
    carousel.m_PageGrid = grid;
    for (int page = 0; page < kPagesPerTab; ++page) {
        Platform::Image& card = UiBuilder::MakePanel(name + "Page" + std::to_string(page), strip.GetTransform(),
                                                     {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {kPageWidth - 40.0f, 1060.0f}},
                                                     kCard, 30.0f);
        carousel.m_Pages.emplace_back(card.GetGameObject().AddComponent<Korvel::UI::ShopCarouselPage>());
    }
    return tab;
}

Korvel::UI::ShopGroup& BuildGroup(Korvel::UI::ShopScreen& screen, Platform::Transform& frame, const std::string& name,
                                  float x) {
    Platform::GameObject& groupRoot = UiBuilder::MakeRect(name, frame, UiBuilder::Stretch());
    auto& group = groupRoot.AddComponent<Korvel::UI::ShopGroup>();
    // Hangs on the frame, outside the group's own root, so a group whose content is hidden can
    // still be chosen.
    group.m_Button = UiBuilder::MakeButton<Korvel::UI::CoreButton>(
        name + "Group", frame, {{0.5f, 1.0f}, {0.5f, 1.0f}, {x, -180.0f}, {400.0f, 100.0f}}, name, kDeepGreen,
        [&screen, &group] { screen.ShowGroup(group); });
    Platform::GameObject& content = UiBuilder::MakeRect(name + "Content", groupRoot.GetTransform(), UiBuilder::Stretch());
    // Hiding the content takes the tabs and their pages along but leaves the object that carries
    // the ShopGroup active.
    group.m_Container = content;
    group.m_Tabs.emplace_back(BuildTab(group, content.GetTransform(), name + "New", -170.0f));
    group.m_Tabs.emplace_back(BuildTab(group, content.GetTransform(), name + "Owned", 170.0f));
    return group;
}

}  // namespace

// The shop's layout: two groups of two tabs, each a carousel of item pages. Nothing in the game
// opens it yet; it stays hidden.
void BuildShopScreen() {
    // MakeScreen fills this in; it has to be set before the lines below dereference it.
    Platform::Transform* frame = nullptr;
    auto& screen = ScreenBuilder::MakeScreen<Korvel::UI::ShopScreen>("ShopScreen", kShopOrder, frame);
    // Made first, so that it lies under the title and the groups.
    UiBuilder::MakePanel("ShopBackground", *frame, UiBuilder::Stretch(), kMint);
    UiBuilder::MakeText("ShopTitle", *frame, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -80.0f}, {600.0f, 100.0f}}, "SHOP",
                        90.0f, kDeepGreen);
    screen.m_Groups.emplace_back(BuildGroup(screen, *frame, "Skins", -220.0f));
    screen.m_Groups.emplace_back(BuildGroup(screen, *frame, "Trails", 220.0f));
}

}  // namespace Content::UIScene
