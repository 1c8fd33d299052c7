#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/input/Gesture.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// The play field's touch surface: a graphic that draws nothing and catches the pointer, so it
// lies in the UI's draw and raycast order like any other. A press that lands on it (or on a
// graphic inside it) and that no button takes is its finger; a button laid above it keeps its
// own presses.
//
// - Finger enter: once, when a press begins on the area.
// - Finger over: every frame (its Update) while that press is held and the finger is over the
//   area, with the movement since the previous frame - also when the finger did not move, and
//   counted from the previous frame even when the finger was off the area meanwhile. The first
//   report after the press measures from where the press began.
// - The release ends the finger; so does disabling the area or deactivating its object.
//
// Listeners add themselves with AddListener and remove themselves by the returned id (a player
// controller does so on enable and disable). The EventSystem feeds the Finger* entry points.
class TouchArea : public Graphic {
public:
    CallbackList<const Gesture&> m_OnFingerEnter;
    CallbackList<const Gesture&> m_OnFingerOver;

    // Whether a finger is held on the area.
    bool IsTouched() const { return m_Finger.has_value(); }

    void FingerDown(int fingerId, const glm::vec2& screenPosition);
    // `over`: whether the area, and nothing above it, is under the finger now.
    void FingerMove(const glm::vec2& screenPosition, bool over);
    void FingerUp();

    void Update() override;
    void OnDisable() override;

private:
    struct Finger {
        int id = 0;
        glm::vec2 start{0.0f};
        glm::vec2 position{0.0f};
        glm::vec2 lastFramePosition{0.0f};
        bool over = true;
    };

    std::optional<Finger> m_Finger;
};

}  // namespace Platform
