/*
 * Checks how a scale factor comes from the screen size and a reference resolution, and how a
 * canvas uses it. The scaler sets the screen's width and height against the reference and blends
 * the two ratios or takes the smaller one; sizes that cannot be used give 1. A canvas takes the
 * factor from the nearest scaler on its own object or above, and its size is the screen divided by
 * that factor. Scaler and canvas keep what they found, so the later tests change their inputs step
 * by step and look for stale answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "UiTestTree.h"

using Platform::CanvasScaler;
using Platform::GameObject;

namespace {

class CanvasScalerTest : public UiTestTree::UiTest {
protected:
    // Its reference resolution is left at the default, and the expected scales below rely on that
    // being 1080 by 1920.
    CanvasScaler& scaler = GameObject::Create("Scaler").AddComponent<CanvasScaler>();
};

struct ScaleCase {
    const char* device;
    glm::vec2 screen;
    float blend;
    float scale;
};

// A blend of 0 takes the width ratio, 1 the height ratio, and values between mix them as powers.
// The tablet has 1536 / 1080 = 1.422 and 2048 / 1920 = 1.067, so half way is the root of their
// product, about 1.232. For 2160 by 960 the ratios 2 and 0.5 cancel out to 1, where a plain
// average would give 1.25.
const ScaleCase kScales[] = {
    {"reference phone, by width", {1080, 1920}, 0.0f, 1.0f},
    {"reference phone, by height", {1080, 1920}, 1.0f, 1.0f},
    {"tall phone, by width", {1080, 2340}, 0.0f, 1.0f},
    {"tall phone, by height", {1080, 2340}, 1.0f, 2340.0f / 1920.0f},
    {"small phone, by width", {720, 1280}, 0.0f, 720.0f / 1080.0f},
    {"small tall phone, by width", {720, 1600}, 0.0f, 720.0f / 1080.0f},
    {"tablet, by width", {1536, 2048}, 0.0f, 1536.0f / 1080.0f},
    {"tablet, by height", {1536, 2048}, 1.0f, 2048.0f / 1920.0f},
    {"tablet, half way (geometric mean)", {1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f)},
    {"twice as wide and half as tall, half way", {2160, 960}, 0.5f, 1.0f},
    {"tablet, a quarter of the way", {1536, 2048}, 0.25f,
     std::pow(1536.0f / 1080.0f, 0.75f) * std::pow(2048.0f / 1920.0f, 0.25f)},
    {"blend above 1 counts as 1", {1536, 2048}, 3.0f, 2048.0f / 1920.0f},
    {"blend below 0 counts as 0", {1536, 2048}, -1.0f, 1536.0f / 1080.0f},
    {"blend that is not a number counts as 0", {1536, 2048}, std::numeric_limits<float>::quiet_NaN(), 1536.0f / 1080.0f},
    {"empty screen cannot scale", {0, 0}, 0.0f, 1.0f},
    {"negative screen cannot scale", {-1080, 1920}, 1.0f, 1.0f},
};

}  // namespace

TEST_F(CanvasScalerTest, ScaleFactorMatchesWidthHeightOrTheirLogBlend) {
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.device);
        scaler.m_MatchWidthOrHeight = c.blend;
        EXPECT_NEAR(scaler.GetScaleFactor(c.screen), c.scale, 1e-5f);
    }
}

// The whole reference layout fits: phones narrower than it scale by width, wider screens by
// height; the blend is not read.
TEST_F(CanvasScalerTest, ExpandTakesTheSmallerScaleSoTheLayoutFits) {
    struct Case {
        const char* device;
        glm::vec2 screen;
        float scale;
    };
    scaler.m_ScreenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    // A blend of 1 would scale the tall phone by height, to 2400 / 1920 = 1.25; the expected 1
    // shows that Expand does not read it.
    scaler.m_MatchWidthOrHeight = 1.0f;
    // The landscape screen gives 1920 / 1080 = 1.78 by width and 1080 / 1920 = 0.5625 by height.
    // The larger one would push the layout off the top and bottom, so the smaller one counts.
    for (const Case& c : {Case{"small phone", {540, 960}, 0.5f}, Case{"tall phone", {1080, 2400}, 1.0f},
                          Case{"tablet", {1536, 2048}, 2048.0f / 1920.0f}, Case{"landscape", {1920, 1080}, 1080.0f / 1920.0f},
                          Case{"empty screen", {0, 0}, 1.0f}}) {
        EXPECT_NEAR(scaler.GetScaleFactor(c.screen), c.scale, 1e-5f) << c.device;
    }
    scaler.m_ScreenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // Back in the blending mode, the blend of 1 set above counts again, so the tall phone goes
    // from 1 to 1.25.
    EXPECT_NEAR(scaler.GetScaleFactor({1080, 2400}), 2400.0f / 1920.0f, 1e-5f) << "a kept answer follows the mode";
}

TEST_F(CanvasScalerTest, AnEmptyReferenceResolutionCannotScale) {
    // One side of zero is enough: the width ratio would be a division by zero, so the answer falls
    // back to 1.
    scaler.m_ReferenceResolution = {0, 1920};
    EXPECT_FLOAT_EQ(scaler.GetScaleFactor({1536, 2048}), 1.0f);
}

TEST_F(CanvasScalerTest, TheCanvasSizeIsTheScreenDividedByTheScale) {
    Platform::Canvas& canvas = MakeCanvas("Canvas");
    auto& own = canvas.GetGameObject().AddComponent<CanvasScaler>();
    own.m_MatchWidthOrHeight = 1.0f;
    Platform::Screen::SetSize(1536, 2048);
    // By height the factor is 2048 / 1920 = 1.0667, which makes the canvas 1536 / 1.0667 = 1440
    // wide and 1920 tall. The matched side comes out as it is in the reference.
    EXPECT_NEAR(canvas.GetScaleFactor(), 2048.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(canvas.GetSize().x, 1440.0f, 1e-3f);
    EXPECT_NEAR(canvas.GetSize().y, 1920.0f, 1e-3f);

    own.m_MatchWidthOrHeight = 0.0f;  // a screen's start-up may change the blend later
    // By width the factor is 1536 / 1080 = 1.4222, so the width is now the reference's 1080 and
    // the height is 2048 / 1.4222 = 1440.
    EXPECT_NEAR(canvas.GetSize().x, 1080.0f, 1e-3f);
    EXPECT_NEAR(canvas.GetSize().y, 1440.0f, 1e-3f);
}

TEST_F(CanvasScalerTest, ACanvasUsesTheScalerOnAnObjectAboveIt) {
    // Screens keep the scaler on their content root and the canvas inside it.
    GameObject& contentRoot = GameObject::Create("Content");
    contentRoot.AddComponent<CanvasScaler>();
    auto& canvas = GameObject::Create("Canvas", &contentRoot.GetTransform()).AddComponent<Platform::Canvas>();
    // Half the reference on both sides gives 0.5, which can come only from the parent's scaler, as
    // the canvas object has none.
    Platform::Screen::SetSize(540, 960);
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 0.5f);

    auto& plain = MakeCanvas("Plain");
    EXPECT_FLOAT_EQ(plain.GetScaleFactor(), 1.0f) << "without a scaler the canvas measures in pixels";
}

// The scaler keeps its last answer; after any change of screen, reference or blend it must answer
// exactly as a scaler asked for the first time would.
TEST_F(CanvasScalerTest, AKeptScaleFactorAnswersAsAFreshScalerAfterEveryChange) {
    struct Change {
        const char* what;
        glm::vec2 screen;
        glm::vec2 reference;
        float blend;
    };
    // NaN is not equal to itself, so a plain comparison of the kept blend with the current one
    // would find a change even when nothing changed. The answer must be right all the same.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The order of the rows matters, as one scaler goes through them in turn. From "asked again"
    // to "blend" at most one number changes per row, so a kept answer that overlooked that number
    // would come out stale. Later rows pass through sizes that cannot be used and come back, so
    // the fallback of 1 must not stick.
    const Change changes[] = {
        {"start", {1536, 2048}, {1080, 1920}, 0.5f},
        {"asked again", {1536, 2048}, {1080, 1920}, 0.5f},
        {"screen width", {1600, 2048}, {1080, 1920}, 0.5f},
        {"screen height", {1600, 2400}, {1080, 1920}, 0.5f},
        {"reference width", {1600, 2400}, {720, 1920}, 0.5f},
        {"reference height", {1600, 2400}, {720, 1280}, 0.5f},
        {"blend", {1600, 2400}, {720, 1280}, 1.0f},
        {"blend not a number", {1600, 2400}, {720, 1280}, nan},
        {"still not a number", {1600, 2400}, {720, 1280}, nan},
        {"empty screen", {0, 0}, {720, 1280}, 0.0f},
        {"back to the start", {1536, 2048}, {1080, 1920}, 0.5f},
        {"empty reference", {1536, 2048}, {0, 1920}, 0.5f},
        {"the screen alone back", {1536, 2048}, {1080, 1920}, 0.5f},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        scaler.m_ReferenceResolution = change.reference;
        scaler.m_MatchWidthOrHeight = change.blend;
        // Made for this row, so it has no earlier answer to fall back on and works its factor out
        // from scratch.
        CanvasScaler& fresh = GameObject::Create("Fresh").AddComponent<CanvasScaler>();
        fresh.m_ReferenceResolution = change.reference;
        fresh.m_MatchWidthOrHeight = change.blend;
        // Compared exactly, since both scalers run the same calculation on the same inputs.
        EXPECT_EQ(scaler.GetScaleFactor(change.screen), fresh.GetScaleFactor(change.screen));
    }
}

// A canvas keeps the scaler it found until its tree or its components change.
TEST_F(CanvasScalerTest, ACanvasFollowsScalersAddedRemovedAndMovedAbove) {
    Platform::Screen::SetSize(540, 960);
    GameObject& root = GameObject::Create("Root");
    GameObject& middle = GameObject::Create("Middle", &root.GetTransform());
    auto& canvas = GameObject::Create("Canvas", &middle.GetTransform()).AddComponent<Platform::Canvas>();
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 1.0f) << "no scaler yet";

    root.AddComponent<CanvasScaler>();
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 0.5f) << "one added above";
    // Two scalers are now above the canvas: the root's would give 0.5, while this one gives 540 /
    // 270 = 2.
    auto& near = middle.AddComponent<CanvasScaler>();
    near.m_ReferenceResolution = {270, 480};
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 2.0f) << "the nearest one counts";
    Platform::Object::Destroy(&near);
    // The check comes after a step, so it does not depend on Destroy acting at once.
    Step();
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 0.5f) << "the nearest one destroyed";

    GameObject& elsewhere = GameObject::Create("Elsewhere");
    // The expected factor is 540 / 135 = 4. The old root still has its scaler, so a canvas that
    // held on to the one it had found would answer 0.5.
    elsewhere.AddComponent<CanvasScaler>().m_ReferenceResolution = {135, 240};
    canvas.GetTransform().SetParent(&elsewhere.GetTransform());
    EXPECT_FLOAT_EQ(canvas.GetScaleFactor(), 4.0f) << "moved under another scaler";
}
