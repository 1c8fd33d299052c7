#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace Platform {

// Where the labels kept over points of the world go on screen this frame, so that labels shown
// close together (coins passing one gate after another, two gates side by side) never cover each
// other: the first placed in a frame keeps its place, a later one that would cover it goes up
// past it, and each stays inside the canvas. The engine holds one; a new frame starts empty.
class LabelSpacing {
public:
    // The rectangle a label of `size` whose centre is wanted at `centre` takes on a canvas of
    // `bounds` (canvas units, origin bottom-left): moved in from the edges, then up past the
    // labels placed before it in `frame`. None when no place is left under the canvas's top.
    std::optional<Rect> Place(glm::vec2 centre, glm::vec2 size, glm::vec2 bounds, std::int64_t frame);

private:
    // A placed label by its corners: each new label is checked against every earlier one of
    // the frame, so their far corners are worked out once.
    struct Box {
        glm::vec2 min;
        glm::vec2 max;
    };

    std::int64_t m_Frame = -1;
    std::vector<Box> m_Placed;
};

}  // namespace Platform
