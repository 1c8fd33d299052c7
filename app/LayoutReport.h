#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

// The shown UI as a real pointer meets it, for tests that drive the window from outside:
//   {"frame": 120, "time": 2.0, "unscaledTime": 2.0, "paused": false,
//    "screen": [540, 960], "window": [540, 960], "cameraYaw": 0.0,
//    "elements": [{"name": "AddCoin", "kind": "button", "canvas": "HUD", "order": 0,
//                  "rect": [15, 765, 160, 150], "followsWorld": false, "interactable": true,
//                  "reachable": true},
//                 {"name": "Level", "kind": "text", ..., "text": "Level 1", "fontPixels": 26.5}, ...]}
// Elements are the active buttons (every selectable), texts and touch areas under a canvas, in
// scene order; "order" is their canvas's sorting order (higher on top); a button is "reachable"
// when a press at its centre would reach it rather than something drawn over it; an element
// "followsWorld" when it is kept over a point of the 3D world (a gate's pay) rather than laid out. Rectangles are screen
// pixels, origin top-left; "window" is the window's size in the points SDL's mouse counts, which
// differ from pixels on high-density screens. "cameraYaw" is the main camera's heading in
// degrees (null without a camera).
class LayoutReport {
public:
    struct Moment {
        std::int64_t frame = 0;
        double time = 0.0;
        double unscaledTime = 0.0;
        bool paused = false;
        glm::ivec2 screen{0};
        glm::ivec2 window{0};
    };

    static std::string ToJson(const Moment& moment);
    // Replaces `file` whole, so a reader never sees half a report: only a regular file or a new
    // path (a link, a pipe or a device there is refused and left as it is). Empty on success,
    // else why not.
    static std::string Write(const std::filesystem::path& file, const Moment& moment);
};
