#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace Platform {

class RectTransform;

// Something a canvas draws over its object's rectangle: the base of Image and Text.
// Its drawn colour is its own colour times its tint. The tint is set at once - no fade, so it does
// not depend on the game's time scale - and is what buttons change to show their state.
class Graphic : public Component {
public:
    glm::vec4 m_Color{1.0f};
    // Whether the graphic catches the pointer: it then takes presses for the nearest button above
    // it and hides from the pointer whatever lies beneath.
    bool m_RaycastTarget = true;

    const glm::vec4& GetTint() const { return m_Tint; }
    void SetTint(const glm::vec4& tint) { m_Tint = tint; }
    glm::vec4 GetDrawColor() const { return m_Color * m_Tint; }

    // The rectangle on the same object; none for a graphic that fills its parent's rectangle.
    RectTransform* GetRectTransform() const;

protected:
    Graphic() = default;

private:
    glm::vec4 m_Tint{1.0f};
};

}  // namespace Platform
