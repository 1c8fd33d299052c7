#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "platform/loop/Time.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"
#include "ui/ShopCarousel.h"
#include "ui/ShopCarouselPage.h"
#include "UiFixture.h"

using Korvel::UI::ShopCarousel;
using Korvel::UI::ShopCarouselPage;
using Platform::GameObject;

namespace {

// Three pages in a grid of 300-wide cells with 50 of spacing; the container sits 20 up and 5
// deep, which paging keeps. Frames are 0.05 s, so a page move takes four.
class ShopCarouselTest : public UiTests::UiTest {
protected:
    static constexpr float kDt = 0.05f;
    static constexpr float kCellWidth = 300.0f;

    ShopCarouselTest() {
        Platform::Canvas& root = MakeCanvas("Canvas");
        GameObject& object = GameObject::Create("Carousel", &root.GetTransform());
        object.SetActive(false);
        container = &GameObject::Create("Pages", &object.GetTransform()).AddComponent<Platform::RectTransform>();
        container->SetSizeDelta({900.0f, 400.0f});
        grid = &container->GetGameObject().AddComponent<Platform::GridLayout>();
        grid->m_CellSize = {kCellWidth, 400.0f};
        grid->m_Spacing = {50.0f, 0.0f};
        carousel = &object.AddComponent<ShopCarousel>();
        carousel->m_PageContainer = container;
        carousel->m_PageGrid = grid;
        for (int page = 0; page < 3; ++page) {
            GameObject& pageObject = GameObject::Create("Page", &container->GetTransform());
            pageObject.AddComponent<Platform::RectTransform>();
            carousel->m_Pages.emplace_back(&pageObject.AddComponent<ShopCarouselPage>());
        }
        object.SetActive(true);
        container->GetTransform().SetLocalPosition({0.0f, 20.0f, 5.0f});
    }

    glm::vec3 Position() const { return container->GetTransform().GetLocalPosition(); }
    void Frames(int count) { Step(count, kDt); }

    Platform::RectTransform* container = nullptr;
    Platform::GridLayout* grid = nullptr;
    ShopCarousel* carousel = nullptr;
};

TEST_F(ShopCarouselTest, EachPageTakesItsRectangleAtCreation) {
    for (const auto& page : carousel->m_Pages) {
        EXPECT_EQ(page->m_Rect.Get(), page->GetComponent<Platform::RectTransform>());
    }
    EXPECT_EQ(carousel->m_ActivePage(), carousel->m_Pages[0].Get());
}

TEST_F(ShopCarouselTest, NextPageMovesLinearlyOverAFifthOfASecondToMinusTheCellWidth) {
    carousel->NextPage();
    EXPECT_EQ(carousel->m_ActivePageIndex, 1) << "the index changes at once";
    EXPECT_EQ(carousel->m_ActivePage(), carousel->m_Pages[1].Get());

    Frames(2);
    EXPECT_NEAR(Position().x, -kCellWidth / 2.0f, 1e-3f);

    Frames(3);
    EXPECT_EQ(Position(), glm::vec3(-kCellWidth, 20.0f, 5.0f));
}

TEST_F(ShopCarouselTest, PageIOfTheContainerSitsAtMinusITimesTheCellWidthWhateverTheSpacing) {
    carousel->NextPage();
    Frames(5);
    carousel->NextPage();
    Frames(5);

    EXPECT_EQ(carousel->m_ActivePageIndex, 2);
    EXPECT_FLOAT_EQ(Position().x, -2.0f * kCellWidth);

    carousel->PrevPage();
    Frames(5);
    EXPECT_FLOAT_EQ(Position().x, -kCellWidth);
}

TEST_F(ShopCarouselTest, TheMoveRunsOnScaledTime) {
    Platform::Time::SetTimeScale(0.5f);

    carousel->NextPage();
    Frames(4);

    EXPECT_NEAR(Position().x, -kCellWidth / 2.0f, 1e-3f);
}

TEST_F(ShopCarouselTest, NextOnTheLastPageAndPrevOnTheFirstDoNothing) {
    carousel->PrevPage();
    Frames(5);
    EXPECT_EQ(carousel->m_ActivePageIndex, 0);
    EXPECT_EQ(Position(), glm::vec3(0.0f, 20.0f, 5.0f));

    carousel->NextPage();
    carousel->NextPage();
    Frames(5);
    carousel->NextPage();
    Frames(5);

    EXPECT_EQ(carousel->m_ActivePageIndex, 2);
    EXPECT_FLOAT_EQ(Position().x, -2.0f * kCellWidth);
}

TEST_F(ShopCarouselTest, ASecondMoveTakesOverFromWhereTheFirstHasGot) {
    carousel->NextPage();
    Frames(2);  // half way to page 1

    carousel->NextPage();
    Frames(2);

    EXPECT_NEAR(Position().x, (-kCellWidth / 2.0f + -2.0f * kCellWidth) / 2.0f, 1e-3f);
    Frames(3);
    EXPECT_FLOAT_EQ(Position().x, -2.0f * kCellWidth);
}

}  // namespace
