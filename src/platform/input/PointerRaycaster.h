#pragma once

#include <glm/glm.hpp>

namespace Platform {

class Canvas;
class Graphic;
class Selectable;
class TouchArea;

// Finds what the pointer is over, as the player sees it: the topmost raycast-target graphic under a
// screen point across the loaded scenes' canvases (in reverse draw order, see Canvas), and the
// selectable that answers for it - the nearest enabled one on its object or above it. A graphic
// with no selectable above it still hides what lies beneath (a panel over the HUD). A graphic that
// no selectable answers for may belong to a touch area: the nearest enabled one on its object or
// above.
class PointerRaycaster {
public:
    struct Hit {
        Graphic* graphic = nullptr;   // none: nothing of the UI under the point
        Selectable* handler = nullptr;
        TouchArea* touchArea = nullptr;  // only where no selectable answers
        Canvas* canvas = nullptr;
        glm::vec2 canvasPosition{0.0f};
    };

    static Hit Raycast(const glm::vec2& screenPosition);
};

}  // namespace Platform
