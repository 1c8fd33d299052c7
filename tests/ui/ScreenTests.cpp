/*
 * Checks how a screen wires itself up on creation and how showing and hiding it change its state
 * and play its feedbacks. MakeScreen builds the object inactive, runs the test's lambda and then
 * activates it, so whatever the lambda sets is in place before the screen's own creation code
 * runs. The first frame runs the start hook, which hides a screen that was not authored as shown.
 * Expected play counts therefore depend on whether a test steps the engine before it calls Show or
 * Hide.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/loop/Screen.h"
#include "ui/Screen.h"
#include "UiFixture.h"

using Korvel::UI::ScreenState;

namespace {

// A screen whose show and hide a test may call, as derived screens do from their handlers.
class TestScreen : public Korvel::UI::Screen<TestScreen> {
public:
    using Screen::Hide;
    using Screen::Show;
};

// Adds nothing to the fixture; googletest takes the suite name from the class, so this gives the
// screen tests a suite of their own.
class ScreenTest : public UiTests::UiTest {};

struct Device {
    const char* name;
    int width;
    int height;
    float dpi;
    // The expected blend of the canvas scaler: 0 follows the width, 1 the height.
    float match;
};
// Googletest finds this overload by argument lookup and prints the name in failure messages
// instead of the raw bytes.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

class ScreenDiagonalTest : public ScreenTest, public ::testing::WithParamInterface<Device> {};

// Sizes whose diagonals come out whole in inches: (w / dpi)^2 + (h / dpi)^2 = d^2.
const Device kDevices[] = {
    {"PhoneOf6Point1InchesFollowsTheWidth", 366, 488, 100.0f, 0.0f},
    {"TabletOf10InchesFollowsTheHeight", 1200, 1600, 200.0f, 1.0f},
    {"ExactlySevenAndAHalfInchesCountsAsTablet", 900, 1200, 200.0f, 1.0f},
    {"JustBelowSevenAndAHalfInchesIsAPhone", 898, 1198, 200.0f, 0.0f},
};

// The limit of 7.5 inches belongs to the tablets: 900 / 200 = 4.5 and 1200 / 200 = 6 give a
// diagonal of exactly 7.5 and a match of 1. Two pixels less each way gives 4.49 and 5.99, about
// 7.49 inches, and a match of 0.
TEST_P(ScreenDiagonalTest, TheScalerBlendFollowsTheScreenDiagonal) {
    // Size and density are set before the screen is made, because the blend is settled at creation
    // and no frame runs afterwards.
    Platform::Screen::SetSize(GetParam().width, GetParam().height);
    Platform::Screen::SetDpi(GetParam().dpi);

    TestScreen& screen = MakeScreen<TestScreen>("Screen");

    ASSERT_TRUE(screen.m_CanvasScaler);
    EXPECT_EQ(screen.m_CanvasScaler->m_MatchWidthOrHeight, GetParam().match);
}

// The device names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenDiagonalTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, CreationPointsTheCanvasAtTheUICameraAndConcealsTheContent) {
    // The camera has to exist first, since the screen looks for it while it is being created.
    Platform::Camera& uiCamera = MakeUICamera();

    TestScreen& screen = MakeScreen<TestScreen>("Screen");

    // Child 0 is the content because MakeScreen creates it before the two feedback objects.
    Platform::GameObject& content = screen.GetTransform().GetChild(0).GetGameObject();
    EXPECT_FALSE(content.IsActiveSelf());
    EXPECT_EQ(screen.m_CanvasScaler.Get(), content.GetComponent<Platform::CanvasScaler>());
    EXPECT_EQ(screen.m_UICamera.Get(), &uiCamera);
    EXPECT_EQ(screen.m_Canvas.Get(), canvas);
    EXPECT_EQ(canvas->m_RenderCamera.Get(), &uiCamera);
    EXPECT_EQ(TestScreen::Instance(), &screen);
    // Both sequences are prepared at creation, before anything plays.
    EXPECT_EQ(show.step->m_Initializations, 1);
    EXPECT_EQ(hide.step->m_Initializations, 1);
}

TEST_F(ScreenTest, TheCanvasIsTheFirstOneOnAnActiveObject) {
    MakeUICamera();
    Platform::Canvas* switchedOff = nullptr;
    TestScreen& screen = MakeScreen<TestScreen>("Screen", [&](TestScreen& built) {
        Platform::Transform& content = built.GetTransform().GetChild(0);
        Platform::GameObject& first = Platform::GameObject::Create("Off", &content);
        first.SetActive(false);
        switchedOff = &first.AddComponent<Platform::Canvas>();
        // The screen's canvas now comes after the switched-off one.
        canvas->GetTransform().SetParent(nullptr);
        // Leaving the parent and joining it again puts the canvas last among the children, so a
        // search in child order meets the switched-off canvas first.
        canvas->GetTransform().SetParent(&content);
    });

    EXPECT_EQ(screen.m_Canvas.Get(), canvas);
    EXPECT_FALSE(switchedOff->m_RenderCamera);
}

TEST_F(ScreenTest, WithoutAUICameraTheCanvasKeepsItsOwnCamera) {
    Platform::Camera& ownCamera = Platform::GameObject::Create("Own").AddComponent<Platform::Camera>();
    TestScreen& screen = MakeScreen<TestScreen>("Screen", [&](TestScreen&) { canvas->m_RenderCamera = &ownCamera; });

    EXPECT_FALSE(screen.m_UICamera);
    // Without the camera the screen keeps no canvas reference either, and the canvas is left
    // untouched.
    EXPECT_FALSE(screen.m_Canvas);
    EXPECT_EQ(canvas->m_RenderCamera.Get(), &ownCamera);
}

TEST_F(ScreenTest, AHiddenScreenPlaysItsHideFeedbackOnceAtStart) {
    TestScreen& screen = MakeScreen<TestScreen>("Screen");
    EXPECT_EQ(hide.Plays(), 0);

    // The first frame runs the start hook; the other two show that the hide is not repeated.
    Step(3);

    EXPECT_EQ(hide.Plays(), 1);
    EXPECT_EQ(show.Plays(), 0);
    EXPECT_EQ(screen.m_State, ScreenState::Hidden);
}

TEST_F(ScreenTest, AScreenAuthoredShownDoesNothingAtStart) {
    TestScreen& screen = MakeScreen<TestScreen>("Screen", [](TestScreen& built) { built.m_State = ScreenState::Shown; });

    Step(3);

    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(screen.m_State, ScreenState::Shown);
}

TEST_F(ScreenTest, ShowingAShownScreenPlaysNothing) {
    TestScreen& screen = MakeScreen<TestScreen>("Screen");
    // Lets the start hook's hide pass first, so that it cannot land after the calls to Show.
    Step();

    screen.Show();
    screen.Show();

    EXPECT_EQ(show.Plays(), 1);
    EXPECT_EQ(screen.m_State, ScreenState::Shown);
}

TEST_F(ScreenTest, HidingAHiddenScreenPlaysTheHideFeedbackAgain) {
    TestScreen& screen = MakeScreen<TestScreen>("Screen");
    Step();  // the start hook's hide

    screen.Hide();
    screen.Hide();

    // One play from the start hook and two from the direct calls: unlike Show, Hide does not stop
    // when the state is already the wanted one.
    EXPECT_EQ(hide.Plays(), 3);
    EXPECT_EQ(screen.m_State, ScreenState::Hidden);
}

TEST_F(ScreenTest, WithoutFeedbacksOnlyTheStateChanges) {
    TestScreen& screen = MakeScreen<TestScreen>("Screen", [](TestScreen& built) {
        // The lambda runs after MakeScreen has assigned both feedbacks, so clearing them here is
        // what the screen finds on creation.
        built.m_ShowFeedback.Reset();
        built.m_HideFeedback.Reset();
    });
    Step();

    screen.Show();
    EXPECT_EQ(screen.m_State, ScreenState::Shown);
    screen.Hide();
    EXPECT_EQ(screen.m_State, ScreenState::Hidden);

    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(screen.GetTransform().GetChild(0).GetGameObject().IsActiveSelf());
}

TEST_F(ScreenTest, AScreenWithoutAContentRootSaysWhatToAdd) {
    Platform::GameObject& object = Platform::GameObject::Create("Bare");

    // The object is active and has no children, so creation runs at once and finds no content. The
    // screen still registers as the instance and logs what is missing.
    TestScreen& screen = object.AddComponent<TestScreen>();

    EXPECT_EQ(TestScreen::Instance(), &screen);
    EXPECT_TRUE(log.Contains("[Bare] the screen has no content root"));
}

}  // namespace
