/*
 * Drives the shop carousel's NextPage and PrevPage and checks where the page container ends up.
 * The page index changes at once, while the container slides for 0.2 seconds of scaled time, so
 * tests step frames between a call and a check of the position. The first fixture reads the
 * container's offsets as numbers; the second lays pages out as a clipped strip and compares the
 * page's edges with the viewport's.
 */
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

// Three pages in a grid of 300-wide cells with 50 of spacing; the container sits 20 up from its
// anchors and 5 deep, which paging keeps. Frames are 0.05 s, so a page move takes four.
class ShopCarouselTest : public UiTests::UiTest {
protected:
    // 0.2 seconds at 0.05 per frame is four frames. Tests wait five for a finished move, so
    // rounding cannot leave it a hair short.
    static constexpr float kDt = 0.05f;
    static constexpr float kCellWidth = 300.0f;

    ShopCarouselTest() {
        Platform::Canvas& root = MakeCanvas("Canvas");
        GameObject& object = GameObject::Create("Carousel", &root.GetTransform());
        // Inactive until the container, the grid and all three pages are in place, so the carousel
        // starts complete.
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
            // The rectangle is added before the page component, which picks it up at creation.
            pageObject.AddComponent<Platform::RectTransform>();
            carousel->m_Pages.emplace_back(&pageObject.AddComponent<ShopCarouselPage>());
        }
        object.SetActive(true);
        container->SetAnchoredPosition({0.0f, 20.0f});
        // The local position is read back and only its depth changed, so the anchored offset set
        // just before is kept.
        glm::vec3 local = container->GetTransform().GetLocalPosition();
        local.z = 5.0f;
        container->GetTransform().SetLocalPosition(local);
    }

    // Where the container sits from its anchors, and its depth.
    glm::vec3 Position() const {
        // The anchored position has no depth, so z comes from the transform.
        return glm::vec3(container->GetAnchoredPosition(), container->GetTransform().GetLocalPosition().z);
    }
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
    // Two of four frames are half the way, -150. The tolerance covers rounding in the summed frame
    // times.
    EXPECT_NEAR(Position().x, -kCellWidth / 2.0f, 1e-3f);

    Frames(3);
    // After the fifth frame the move has ended exactly on its target, so the compare can be exact.
    // The height of 20 and the depth of 5 are untouched.
    EXPECT_EQ(Position(), glm::vec3(-kCellWidth, 20.0f, 5.0f));
}

TEST_F(ShopCarouselTest, PageIOfTheContainerSitsAtMinusITimesTheCellWidthWhateverTheSpacing) {
    carousel->NextPage();
    Frames(5);
    carousel->NextPage();
    Frames(5);

    EXPECT_EQ(carousel->m_ActivePageIndex, 2);
    // Page 2 sits at -600. If the spacing of 50 counted, it would be at -700.
    EXPECT_FLOAT_EQ(Position().x, -2.0f * kCellWidth);

    carousel->PrevPage();
    Frames(5);
    EXPECT_FLOAT_EQ(Position().x, -kCellWidth);
}

TEST_F(ShopCarouselTest, TheMoveRunsOnScaledTime) {
    Platform::Time::SetTimeScale(0.5f);

    carousel->NextPage();
    // Four frames at half speed are 0.1 seconds of scaled time, so the move is half done. On
    // unscaled time it would already have reached -300.
    Frames(4);

    EXPECT_NEAR(Position().x, -kCellWidth / 2.0f, 1e-3f);
}

TEST_F(ShopCarouselTest, NextOnTheLastPageAndPrevOnTheFirstDoNothing) {
    carousel->PrevPage();
    Frames(5);
    EXPECT_EQ(carousel->m_ActivePageIndex, 0);
    EXPECT_EQ(Position(), glm::vec3(0.0f, 20.0f, 5.0f));

    // Two calls with no frame between them both count, since the index moves at once. The third
    // call, from page 2 of 0 to 2, is the one refused.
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

    // The second move starts at -150, heads for -600 and takes its own full 0.2 seconds, so two
    // frames bring it half way, to -375. Were the first move still running, it would pull towards
    // -300.
    EXPECT_NEAR(Position().x, (-kCellWidth / 2.0f + -2.0f * kCellWidth) / 2.0f, 1e-3f);
    Frames(3);
    EXPECT_FLOAT_EQ(Position().x, -2.0f * kCellWidth);
}

// The shop's own arrangement: a 900-wide viewport, 90 to 990 on the screen, holding a strip of
// pages pinned by its left edge to the viewport's left edge. Whatever page is shown, it fills
// the viewport exactly, before and after moves either way.
class ShopCarouselViewportTest : public UiTests::UiTest {
protected:
    static constexpr float kPageWidth = 900.0f;
    static constexpr int kPages = 3;

    ShopCarouselViewportTest() {
        Platform::Canvas& canvas = MakeCanvas("Canvas");
        // Centred on 540 and 900 wide, which gives the edges 90 and 990.
        viewport = &MakeRect(canvas, "Viewport", {540.0f, 900.0f}, {kPageWidth, 1100.0f});
        viewport->GetGameObject().SetActive(false);
        strip = &GameObject::Create("Strip", &viewport->GetTransform()).AddComponent<Platform::RectTransform>();
        // Both horizontal anchors and the pivot lie on the left edge, so an offset of -900 moves
        // the strip by exactly one page. With a centred pivot the offset would no longer be the
        // strip's left edge.
        strip->SetAnchorMin({0.0f, 0.0f});
        strip->SetAnchorMax({0.0f, 1.0f});
        strip->SetPivot({0.0f, 0.5f});
        // Wide enough for three pages, 2700. The height of 0 is added to the stretched anchors, so
        // the strip is as tall as the viewport.
        strip->SetSizeDelta({kPageWidth * kPages, 0.0f});
        strip->SetAnchoredPosition({0.0f, 0.0f});
        auto& grid = strip->GetGameObject().AddComponent<Platform::GridLayout>();
        grid.m_CellSize = {kPageWidth, 1100.0f};
        carousel = &viewport->GetGameObject().AddComponent<ShopCarousel>();
        carousel->m_PageContainer = strip;
        carousel->m_PageGrid = &grid;
        for (int page = 0; page < kPages; ++page) {
            auto& rect = GameObject::Create("Page", &strip->GetTransform()).AddComponent<Platform::RectTransform>();
            rect.SetSizeDelta({kPageWidth, 1100.0f});
            carousel->m_Pages.emplace_back(&rect.GetGameObject().AddComponent<ShopCarouselPage>());
        }
        viewport->GetGameObject().SetActive(true);
        // One frame lets the layout place the pages before the first check.
        Step(1, 0.05f);
    }

    // Compares both edges on the canvas, so a page of the wrong width fails as well as one that is
    // out of place. The text in when tells which move went wrong.
    void ExpectShown(int page, const char* when) {
        const Platform::Rect shown = carousel->m_Pages[static_cast<std::size_t>(page)]->m_Rect->GetCanvasRect();
        const Platform::Rect view = viewport->GetCanvasRect();
        EXPECT_NEAR(shown.min.x, view.min.x, 0.5f) << when;
        EXPECT_NEAR(shown.Max().x, view.Max().x, 0.5f) << when;
    }

    Platform::RectTransform* viewport = nullptr;
    Platform::RectTransform* strip = nullptr;
    ShopCarousel* carousel = nullptr;
};

TEST_F(ShopCarouselViewportTest, EachPageLinesUpWithTheViewportAfterMovesEitherWay) {
    ExpectShown(0, "at first");
    carousel->NextPage();
    Step(5, 0.05f);
    ExpectShown(1, "after next");
    carousel->NextPage();
    Step(5, 0.05f);
    ExpectShown(2, "after next again");
    // Two calls in a row go from page 2 to page 0. The second takes over from the first, so five
    // frames are enough for the whole way from -1800 to 0.
    carousel->PrevPage();
    carousel->PrevPage();
    Step(5, 0.05f);
    ExpectShown(0, "after going back twice");
}

}  // namespace
