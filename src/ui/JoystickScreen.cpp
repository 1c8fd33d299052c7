#include "ui/JoystickScreen.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/log/Log.h"

namespace Korvel::UI {

namespace {

// Locale-free, so the log reads the same on every device.
std::string TwoDecimals(float _value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), _value, std::chars_format::fixed, 2);
    return std::string(buffer.data(), written.ptr);
}

}  // namespace

void JoystickScreen::OnJoystickMove(glm::vec2 _pos) {
    Platform::Log::Info("(" + TwoDecimals(_pos.x) + ", " + TwoDecimals(_pos.y) + ")");
}

}  // namespace Korvel::UI
