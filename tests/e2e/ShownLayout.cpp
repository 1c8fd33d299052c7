/*
 * Reads the JSON layout report the game writes and answers where an element is and whether a
 * button can be pressed. Read turns one report into a ShownLayout or nothing, and WaitFor repeats
 * it until a report satisfies the caller's condition. A caller then looks an element up with Find
 * and gets the pointer position for it from PointOf.
 */
#include "e2e/ShownLayout.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

// The game rewrites its report a few times a second.
constexpr std::chrono::milliseconds kReadInterval{50};

// at() throws when an entry is missing, which Read turns into "no report".
glm::vec2 Pair(const nlohmann::json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

// The name, kind, canvas, order and rectangle are required and throw when absent. The other fields
// fall back to a default, so an element without text is still accepted.
ShownLayout::Element ElementOf(const nlohmann::json& entry) {
    const nlohmann::json& rect = entry.at("rect");
    ShownLayout::Element element;
    element.name = entry.at("name").get<std::string>();
    element.kind = entry.at("kind").get<std::string>();
    element.canvas = entry.at("canvas").get<std::string>();
    element.order = entry.at("order").get<int>();
    element.min = {rect.at(0).get<float>(), rect.at(1).get<float>()};
    element.size = {rect.at(2).get<float>(), rect.at(3).get<float>()};
    element.followsWorld = entry.value("followsWorld", false);
    element.interactable = entry.value("interactable", false);
    element.reachable = entry.value("reachable", false);
    element.text = entry.value("text", "");
    element.fontPixels = entry.value("fontPixels", 0.0f);
    return element;
}

}  // namespace

std::optional<ShownLayout> ShownLayout::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A missing, empty or half-written file gives a discarded value here, which is not an object.
    const nlohmann::json report = nlohmann::json::parse(text.str(), nullptr, false);
    if (!report.is_object()) {
        return std::nullopt;
    }
    try {
        ShownLayout layout;
        LayoutReport::Moment& moment = layout.moment;
        moment.frame = report.at("frame").get<std::int64_t>();
        moment.time = report.at("time").get<double>();
        moment.unscaledTime = report.at("unscaledTime").get<double>();
        moment.paused = report.at("paused").get<bool>();
        moment.screen = Pair(report.at("screen"));
        moment.window = Pair(report.at("window"));
        // The key has to be there, but a value that is not a number, such as null, leaves the yaw
        // empty.
        if (report.at("cameraYaw").is_number()) {
            layout.cameraYaw = report.at("cameraYaw").get<double>();
        }
        for (const nlohmann::json& entry : report.at("elements")) {
            layout.elements.push_back(ElementOf(entry));
        }
        return layout;
    } catch (const nlohmann::json::exception&) {
        // A missing key or a wrong type counts as no report, so WaitFor simply tries again.
        return std::nullopt;
    }
}

std::optional<ShownLayout> ShownLayout::WaitFor(const std::filesystem::path& file,
                                                const std::function<bool(const ShownLayout&)>& fits,
                                                std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The report is read at least once, even with a timeout of zero. The condition is called only
    // with a complete layout.
    do {
        if (std::optional<ShownLayout> layout = Read(file); layout && fits(*layout)) {
            return layout;
        }
        std::this_thread::sleep_for(kReadInterval);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

const ShownLayout::Element* ShownLayout::Find(const std::string& name, const std::string& kind) const {
    for (const Element& element : elements) {
        if (element.name == name && element.kind == kind) {
            // Points into `elements`, so it is valid only while this layout lives and its list is
            // unchanged.
            return &element;
        }
    }
    return nullptr;
}

bool ShownLayout::ShowsButton(const std::string& name) const {
    // Find looks for kind "button" by default, so a text of the same name does not count.
    const Element* button = Find(name);
    return button != nullptr && button->interactable && button->reachable;
}

glm::vec2 ShownLayout::PointOf(const Element& element) const {
    // Rectangles are in screen pixels while the pointer moves in window points. With a screen of
    // 1080x1920 and a window of 540x960 the scale is 0.5: an element at (100, 200) of size (200,
    // 100) has its centre at (200, 250), which becomes the point (100, 125).
    const glm::vec2 pixels = element.min + element.size * 0.5f;
    const glm::vec2 screen(moment.screen);
    // A screen size of zero would mean a division by zero, so the pixels are then used unscaled.
    const glm::vec2 scale = screen.x > 0 && screen.y > 0 ? glm::vec2(moment.window) / screen : glm::vec2(1.0f);
    return pixels * scale;
}

std::string ShownLayout::Summary() const {
    std::string text = "frame " + std::to_string(moment.frame) + (moment.paused ? " (paused)" : "") + ", buttons:";
    for (const Element& element : elements) {
        if (element.kind == "button") {
            // A button that is shown but lies under something reads "AddCoin (covered)"; one ready
            // to press has the name alone.
            text += " " + element.name + (element.interactable ? "" : " (not interactable)") +
                    (element.reachable ? "" : " (covered)");
        }
    }
    return text;
}
