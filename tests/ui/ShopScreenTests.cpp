/*
 * Checks how a two-level shop picks what is open: a screen holds groups, a group holds tabs, and
 * the last choice at either level should survive a reopening. The fixture builds the whole tree
 * while the screen is inactive, activates it and steps one frame before a test body starts. Tests
 * then drive the show and hide calls directly and read the result through Open and the active
 * getters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ui/ShopGroup.h"
#include "ui/ShopScreen.h"
#include "ui/ShopTab.h"
#include "UiFixture.h"

using Korvel::UI::ShopGroup;
using Korvel::UI::ShopScreen;
using Korvel::UI::ShopTab;
using Platform::GameObject;

namespace {

// A shop of two groups ("Cars", "Coins"), each with two tabs (a and b); every container starts
// active, as authored content often is.
class ShopScreenTest : public UiTests::UiTest {
protected:
    ShopScreenTest() {
        shop = &MakeScreen<ShopScreen>("Shop", [this](ShopScreen& screen) {
            // Child 0 is the "Content" object, because MakeScreen creates it before the two
            // feedback objects; a change of that order would hang the groups elsewhere.
            Platform::Transform& content = screen.GetTransform().GetChild(0);
            for (std::size_t g = 0; g < groups.size(); ++g) {
                groups[g] = &MakeTab<ShopGroup>(g == 0 ? "Cars" : "Coins", content);
                screen.m_Groups.emplace_back(groups[g]);
                for (std::size_t t = 0; t < 2; ++t) {
                    tabs[g][t] = &MakeTab<ShopTab>(groups[g]->GetGameObject().GetName() + (t == 0 ? "A" : "B"),
                                                   groups[g]->m_Container->GetTransform());
                    groups[g]->m_Tabs.emplace_back(tabs[g][t]);
                }
            }
        });
        Step();
    }

    // Serves groups and tabs alike, as both have an m_Container. The container is a child of the
    // component's own object, so switching it off leaves that object active.
    template <class T>
    static T& MakeTab(const std::string& name, Platform::Transform& parent) {
        GameObject& object = GameObject::Create(name, &parent);
        T& tab = object.AddComponent<T>();
        tab.m_Container = &GameObject::Create(name + "Container", &object.GetTransform());
        return tab;
    }

    bool Open(const ShopTab* tab) const { return tab->m_IsActive(); }

    ShopScreen* shop = nullptr;
    std::array<ShopGroup*, 2> groups{};
    // Indexed by group, then by tab: tabs[1][0] is "CoinsA".
    std::array<std::array<ShopTab*, 2>, 2> tabs{};
};

TEST_F(ShopScreenTest, TheFirstOpeningShowsTheFirstGroupOnItsFirstTab) {
    shop->Show();

    EXPECT_TRUE(Open(groups[0]));
    EXPECT_FALSE(Open(groups[1]));
    EXPECT_TRUE(Open(tabs[0][0]));
    EXPECT_FALSE(Open(tabs[0][1]));
    EXPECT_EQ(shop->GetActiveGroup(), groups[0]);
    EXPECT_EQ(groups[0]->GetActiveTab(), tabs[0][0]);
    EXPECT_FALSE(shop->m_LastActiveGroup);
    EXPECT_FALSE(groups[0]->m_LastActiveTab);
}

TEST_F(ShopScreenTest, AGroupReopensOnTheTabLastChosen) {
    shop->Show();
    groups[0]->ShowTab(*tabs[0][1]);
    EXPECT_FALSE(Open(tabs[0][0]));
    EXPECT_TRUE(Open(tabs[0][1]));

    groups[0]->Hide();
    groups[0]->Show();

    EXPECT_FALSE(Open(tabs[0][0]));
    EXPECT_TRUE(Open(tabs[0][1]));
    EXPECT_EQ(groups[0]->GetActiveTab(), tabs[0][1]);
}

TEST_F(ShopScreenTest, TheScreenReopensOnTheGroupLastChosen) {
    shop->Show();
    shop->ShowGroup(*groups[1]);
    EXPECT_FALSE(Open(groups[0]));
    EXPECT_TRUE(Open(groups[1]));

    shop->Show();

    EXPECT_FALSE(Open(groups[0]));
    EXPECT_TRUE(Open(groups[1]));
    EXPECT_TRUE(Open(tabs[1][0]));
    EXPECT_EQ(shop->GetActiveGroup(), groups[1]);
}

// The default opening leaves the remembered group and tab empty, so the first ShowTab or ShowGroup
// cannot rely on them to find what it has to close.
TEST_F(ShopScreenTest, TheFirstChoiceClosesWhatOpenedByDefault) {
    shop->Show();

    groups[0]->ShowTab(*tabs[0][1]);
    shop->ShowGroup(*groups[1]);

    EXPECT_FALSE(Open(tabs[0][0]));
    // The tab sits inside the container of the closed first group yet still counts as open:
    // m_IsActive must report the tab's own state, not whether its parents are active.
    EXPECT_TRUE(Open(tabs[0][1]));
    EXPECT_FALSE(Open(groups[0]));
    EXPECT_TRUE(Open(groups[1]));
}

TEST_F(ShopScreenTest, TheTabButtonsFeedbackPlaysAsTheTabOpensAndCloses) {
    UiTests::RecordedFeedback opened = MakeFeedback("TabOpened");
    UiTests::RecordedFeedback closed = MakeFeedback("TabClosed");
    tabs[0][1]->m_BtnShowFeedback = opened.player;
    tabs[0][1]->m_BtnHideFeedback = closed.player;
    // The journal is compared whole below, so names written earlier have to go first.
    journal.clear();

    groups[0]->ShowTab(*tabs[0][1]);
    groups[0]->HideTab(*tabs[0][1]);

    EXPECT_EQ(journal, (std::vector<std::string>{"TabOpened", "TabClosed"}));
}

TEST_F(ShopScreenTest, WithEverythingClosedNothingIsActive) {
    shop->Show();
    shop->HideGroup(*groups[0]);

    EXPECT_EQ(shop->GetActiveGroup(), nullptr);
}

TEST_F(ShopScreenTest, ATabWithoutContentIsNeverOpen) {
    tabs[1][1]->m_Container.Reset();

    tabs[1][1]->Show();

    EXPECT_FALSE(Open(tabs[1][1]));
}

}  // namespace
