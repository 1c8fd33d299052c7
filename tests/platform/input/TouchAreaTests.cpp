/*
 * Checks the gestures a touch area reports: one enter at the press, then one report for each frame
 * in which the finger is held over it. Input goes in through the event system, and Step advances
 * the frames that produce the reports, so a move shows up no earlier than the next step. The
 * fixture's listeners store the gestures in two lists that the tests compare with the expected
 * positions and deltas. A parameterised part then varies what lies at the press point, to see who
 * takes the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/EventSystem.h"
#include "platform/input/TouchArea.h"
#include "../ui/UiTestTree.h"

using Platform::Gesture;
using Platform::TouchArea;

namespace {

// A play area over the whole screen of a canvas that measures in pixels, with every gesture it
// reports kept in order.
class TouchAreaTest : public UiTestTree::UiTest {
protected:
    // The constructor's body runs after all members are built, so the listeners may fill lists
    // that are declared below the area.
    TouchAreaTest() {
        area.m_OnFingerEnter.AddListener([this](const Gesture& gesture) { enters.push_back(gesture); });
        area.m_OnFingerOver.AddListener([this](const Gesture& gesture) { overs.push_back(gesture); });
    }

    // Adds up the moves reported from the given index on, and gives zero when there are none.
    glm::vec2 Sum(std::size_t from = 0) const {
        glm::vec2 sum{0.0f};
        for (std::size_t i = from; i < overs.size(); ++i) {
            sum += overs[i].screenDelta;
        }
        return sum;
    }

    // The middle of the screen, clear of the buttons the tests lay above the area.
    const glm::vec2 press = OnScreen({540, 960});

    Platform::Canvas& canvas = MakeCanvas("Canvas");
    // The area lies on a bare rectangle filling the canvas, so whatever a test adds to the canvas
    // later is a later sibling and lies above it.
    TouchArea& area = MakeRect(canvas, "TouchArea", {540, 960}, {1080, 1920}).GetGameObject().AddComponent<TouchArea>();
    Platform::EventSystem events;
    std::vector<Gesture> enters;
    std::vector<Gesture> overs;
};

}  // namespace

TEST_F(TouchAreaTest, APressEntersOnceThenEveryHeldFrameReportsEvenWithoutMovement) {
    events.PointerDown(press);

    // The enter is reported within PointerDown itself, before any frame has passed.
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].fingerId, Platform::EventSystem::kPointerFingerId);
    EXPECT_EQ(enters[0].screenPosition, press);
    EXPECT_EQ(enters[0].screenDelta, glm::vec2(0.0f));
    EXPECT_TRUE(overs.empty()) << "no frame has passed yet";

    Step(3);
    ASSERT_EQ(overs.size(), 3u);
    for (const Gesture& over : overs) {
        EXPECT_EQ(over.screenPosition, press);
        EXPECT_EQ(over.startScreenPosition, press);
        EXPECT_EQ(over.screenDelta, glm::vec2(0.0f));
    }
    EXPECT_EQ(enters.size(), 1u);
}

TEST_F(TouchAreaTest, EachFrameReportsItsOwnMoveAndTheReportsAddUpToTheWholeMove) {
    struct Frame {
        std::vector<glm::vec2> moves;  // where the finger goes during the frame, from the press
        glm::vec2 delta;               // what the frame reports
    };
    // Moves are offsets from the press, while deltas are offsets from where the previous frame
    // ended. The second frame ends at (20, -3) after (12, 0), which gives (8, -3); the last goes
    // from (20, -3) to (-7, 4), which gives (-27, 7). Together the deltas make (-7, 4), the final
    // offset.
    const Frame frames[] = {
        {{{12, 0}}, {12, 0}},
        {{{5, -3}, {20, -3}}, {8, -3}},  // two moves in one frame: one report of both
        {{}, {0, 0}},
        {{{-7, 4}}, {-27, 7}},
    };
    events.PointerDown(press);
    for (const Frame& frame : frames) {
        for (const glm::vec2& move : frame.moves) {
            events.PointerMove(press + move);
        }
        Step();
    }

    ASSERT_EQ(overs.size(), std::size(frames));
    for (std::size_t i = 0; i < overs.size(); ++i) {
        EXPECT_EQ(overs[i].screenDelta, frames[i].delta) << "frame " << i;
    }
    EXPECT_EQ(Sum(), glm::vec2(-7, 4));
    EXPECT_EQ(overs.back().screenPosition, press + glm::vec2(-7, 4));
}

TEST_F(TouchAreaTest, TheReleaseEndsTheReportsAndTheNextPressEntersAgain) {
    events.PointerDown(press);
    Step(2);
    // No step follows this move before the release, so no frame is left to report it.
    events.PointerMove(press + glm::vec2(30, 0));
    events.PointerUp(press + glm::vec2(30, 0));
    Step(3);

    EXPECT_EQ(overs.size(), 2u) << "the move just before the release is never reported";
    EXPECT_FALSE(area.IsTouched());

    events.PointerDown(press);
    EXPECT_EQ(enters.size(), 2u);
}

TEST_F(TouchAreaTest, SwitchingTheAreaOffEndsTheFingerForGood) {
    struct Case {
        const char* what;
        void (*off)(TouchArea&);
        void (*on)(TouchArea&);
    };
    const Case cases[] = {
        {"component disabled", [](TouchArea& a) { a.SetEnabled(false); }, [](TouchArea& a) { a.SetEnabled(true); }},
        {"object deactivated", [](TouchArea& a) { a.GetGameObject().SetActive(false); },
         [](TouchArea& a) { a.GetGameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        // Both cases share one area and one event system, so each starts with an empty list and
        // has to end its press and switch the area back on for the next.
        overs.clear();
        events.PointerDown(press);
        Step();
        // One frame was reported before this point. Switching the area off drops the finger, and
        // neither switching it on nor moving the finger brings it back, so the count stays at 1.
        c.off(area);
        Step(2);
        c.on(area);
        events.PointerMove(press + glm::vec2(10, 0));
        Step(2);
        EXPECT_EQ(overs.size(), 1u) << c.what << ": the held finger is not the area's again";
        events.PointerUp(press);
    }
}

TEST_F(TouchAreaTest, AFingerOverAButtonIsNotReportedAndItsReleaseClicksNothing) {
    int clicks = 0;
    MakeButton(canvas, "AddCoin", {540, 300}, {300, 200}, clicks);
    const glm::vec2 onButton = OnScreen({540, 300});

    events.PointerDown(press);
    Step();
    events.PointerMove(onButton);
    // The finger still belongs to the area, but frames spent over the button produce no report.
    Step(2);
    EXPECT_EQ(overs.size(), 1u);

    const glm::vec2 back = press + glm::vec2(0, -40);
    events.PointerMove(back);
    Step();
    ASSERT_EQ(overs.size(), 2u);
    // Measured from the last report the delta would be (0, -40). The silent frames over the button
    // still moved the reference point, so the finger does not seem to jump or stand still.
    EXPECT_EQ(overs[1].screenDelta, back - onButton) << "the move since the last frame, not since the last report";

    events.PointerMove(onButton);
    // A click needs the press to have begun on the button, and this one began on the area.
    events.PointerUp(onButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchAreaTest, APressThatBeganOnAButtonNeverReachesTheArea) {
    int clicks = 0;
    MakeButton(canvas, "Merge", {540, 300}, {300, 200}, clicks);
    events.PointerDown(OnScreen({540, 300}));
    // The button owns the press, so moving onto the area does not hand the finger over.
    events.PointerMove(press);
    Step(2);
    events.PointerUp(press);

    EXPECT_TRUE(enters.empty());
    EXPECT_TRUE(overs.empty());
}

namespace {

// What lies at the press point, over (or under) the play area.
enum class Cover {
    ButtonAbove,
    NonInteractableButtonAbove,
    PanelAbove,
    ButtonInsideTheArea,
    PictureInsideTheArea,
    LabelThatCatchesNoPointer,
    ButtonOnACanvasBeneath,
    DisabledButtonInsideTheArea,  // its graphic then belongs to the area
};

// One row of the table: whether the area should hear the press, and how many clicks the button
// should count.
struct CoverCase {
    Cover cover;
    // Becomes part of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    bool areaTakesIt;
    int clicks;
};

// TouchAreaTest is a plain fixture, so the parameter is mixed in through WithParamInterface.
class TouchAreaCoverTest : public TouchAreaTest, public ::testing::WithParamInterface<CoverCase> {
protected:
    // The parent decides the relation: an object added to the canvas lies above the area as a
    // later sibling, while one added to the area is its child, from which a press can climb to the
    // area.
    void Build(Cover cover) {
        const glm::vec2 centre{540, 960};
        const glm::vec2 size{300, 200};
        switch (cover) {
            case Cover::ButtonAbove: MakeButton(canvas, "B", centre, size, clicks); break;
            case Cover::NonInteractableButtonAbove: MakeButton(canvas, "B", centre, size, clicks).SetInteractable(false); break;
            case Cover::PanelAbove: MakeImage(canvas, "Panel", centre, size); break;
            case Cover::ButtonInsideTheArea: MakeButton(area, "B", centre, size, clicks); break;
            case Cover::PictureInsideTheArea: MakeImage(area, "Picture", centre, size); break;
            case Cover::LabelThatCatchesNoPointer: MakeImage(canvas, "Label", centre, size).m_RaycastTarget = false; break;
            // The sorting order of -1 puts this canvas beneath the area's, although it is created
            // later.
            case Cover::ButtonOnACanvasBeneath: MakeButton(MakeCanvas("World", -1), "B", centre, size, clicks); break;
            case Cover::DisabledButtonInsideTheArea: MakeButton(area, "B", centre, size, clicks).SetEnabled(false); break;
        }
    }

    int clicks = 0;
};

// No row has both a click and a press for the area, since a press has one owner. A
// non-interactable button or a panel gives neither: it keeps the press from the area and counts no
// click. The picture and the disabled button pass the press up because the area is their parent,
// whereas the panel's parent is the canvas.
const CoverCase kCoverCases[] = {
    {Cover::ButtonAbove, "ButtonAbove", false, 1},
    {Cover::NonInteractableButtonAbove, "NonInteractableButtonAbove", false, 0},
    {Cover::PanelAbove, "PanelAbove", false, 0},
    {Cover::ButtonInsideTheArea, "ButtonInsideTheArea", false, 1},
    {Cover::PictureInsideTheArea, "PictureInsideTheArea", true, 0},
    {Cover::LabelThatCatchesNoPointer, "LabelThatCatchesNoPointer", true, 0},
    {Cover::ButtonOnACanvasBeneath, "ButtonOnACanvasBeneath", true, 0},
    {Cover::DisabledButtonInsideTheArea, "DisabledButtonInsideTheArea", true, 0},
};

}  // namespace

TEST_P(TouchAreaCoverTest, ButtonsAndPanelsAboveKeepThePressAndTheRestPassIt) {
    const CoverCase& c = GetParam();
    Build(c.cover);
    events.PointerDown(press);
    // A single frame while held, so an area that took the press has exactly one enter and one
    // report.
    Step();
    events.PointerUp(press);

    EXPECT_EQ(enters.size(), c.areaTakesIt ? 1u : 0u);
    EXPECT_EQ(overs.size(), c.areaTakesIt ? 1u : 0u);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(WhatLiesAtThePressPoint, TouchAreaCoverTest, ::testing::ValuesIn(kCoverCases),
                         [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });
