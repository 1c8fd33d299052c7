#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/LayoutReport.h"

// One report of the game's --layout FILE: where its shown buttons and texts are, as a test that
// drives the window with a real pointer reads it. Rectangles are screen pixels.
struct ShownLayout {
    struct Element {
        std::string name;
        std::string kind;  // "button", "text" or "touchArea"
        std::string canvas;
        int order = 0;
        glm::vec2 min{0.0f};
        glm::vec2 size{0.0f};
        bool followsWorld = false;  // kept over a point of the 3D world, not laid out
        bool interactable = false;
        bool reachable = false;  // a press at its centre reaches it
        std::string text;
        float fontPixels = 0.0f;

        glm::vec2 Max() const { return min + size; }
    };

    LayoutReport::Moment moment;  // as the game wrote it
    std::optional<double> cameraYaw;
    std::vector<Element> elements;

    // None while there is no whole report (the game has not written one yet).
    static std::optional<ShownLayout> Read(const std::filesystem::path& file);
    // Reads the report until one satisfies `fits`; none when none did within `timeout`.
    static std::optional<ShownLayout> WaitFor(const std::filesystem::path& file,
                                              const std::function<bool(const ShownLayout&)>& fits,
                                              std::chrono::seconds timeout);

    // The first shown element of that name and kind; none when it is not shown.
    const Element* Find(const std::string& name, const std::string& kind = "button") const;
    // Whether the button is shown, can be pressed and a press at its centre would reach it.
    bool ShowsButton(const std::string& name) const;
    // A line for a failure message: the frame, whether paused, and each button with its state.
    std::string Summary() const;
    // The element's centre where the pointer meets it, in window points.
    glm::vec2 PointOf(const Element& element) const;
};
