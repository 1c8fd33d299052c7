#include "core/Utilities.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "core/CoroutineStarter.h"
#include "core/Logger.h"
#include "platform/loop/Screen.h"
#include "platform/loop/SystemClock.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"

namespace Korvel::Core {

namespace {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

constexpr std::array<const char*, 6> kSuffixes{"", "K", "M", "B", "T", "Q"};
constexpr std::array<float, 6> kDivisors{1.0f, 1e3f, 1e6f, 1e9f, 1e12f, 1e15f};

// The bounds are checked in this order, so a minimum above the maximum wins.
float Clamp(float value, float minimum, float maximum) {
    if (value < minimum) {
        return minimum;
    }
    return value > maximum ? maximum : value;
}

float Clamp01(float t) { return Clamp(t, 0.0f, 1.0f); }

// Thousands groups of the money text; from 10^18 on the number stays in the last group.
std::size_t Magnitude(std::int64_t number, float value) {
    if (number <= 0) {
        return 0;  // zero and negative amounts have no logarithm and get no suffix
    }
    const auto magnitude = static_cast<std::size_t>(std::log10(value) / 3.0f);
    return std::min(magnitude, kSuffixes.size() - 1);
}

// Adds one to the last digit of a string of decimal digits; returns false on a carry out.
bool IncrementDigits(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return true;
        }
        *digit = '0';
    }
    return false;
}

// The "0.#" pattern as a money text shows a float: the value's seven significant digits (all a
// float holds), then one decimal with a half rounded away from zero, no trailing zero decimal,
// no group separators and '.' as the decimal point in every language.
std::string FormatOneDecimal(float value) {
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(std::fabs(value)));
    // "d.dddddde+XX": seven digits, then the power of ten of the first one.
    std::string digits = scientific[0] + std::string(scientific + 2, 6);
    const int integerDigits = std::atoi(scientific + 9) + 1;
    if (integerDigits < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
    }
    std::size_t point = static_cast<std::size_t>(std::max(integerDigits, 1));
    if (digits.size() < point + 2) {
        digits.append(point + 2 - digits.size(), '0');
    }
    const bool roundUp = digits[point + 1] >= '5';
    digits.resize(point + 1);
    if (roundUp && !IncrementDigits(digits)) {
        digits.insert(0, 1, '1');
        ++point;
    }
    std::string text = digits.substr(0, point);
    if (digits[point] != '0') {
        text += '.';
        text += digits[point];
    }
    return value < 0.0f && text != "0" ? "-" + text : text;
}

Platform::Routine DelayedCallRoutine(float seconds, std::function<void()> callback) {
    co_await Platform::Seconds(seconds);  // waits for a later frame even for 0 seconds
    callback();
}

Platform::Camera* MainCamera(const char* measure) {
    Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        Logger::LogError("Utilities", std::string(measure) +
                                          " needs a main camera: tag an enabled Camera's object \"MainCamera\"");
    }
    return camera;
}

}  // namespace

double Utilities::SystemTimeInMilliseconds() {
    return Platform::SystemClock::MillisecondsSinceEpoch();
}

float Utilities::WorldWidth() {
    const Platform::Camera* camera = MainCamera("WorldWidth");
    return camera ? 2.0f * camera->m_OrthographicSize * camera->GetAspect() : 0.0f;
}

float Utilities::WorldHeight() {
    const Platform::Camera* camera = MainCamera("WorldHeight");
    return camera ? 2.0f * camera->m_OrthographicSize : 0.0f;
}

float Utilities::XScale() {
    return static_cast<float>(Platform::Screen::Width()) / kReferenceWidth;
}

float Utilities::YScale() {
    return static_cast<float>(Platform::Screen::Height()) / kReferenceHeight;
}

void Utilities::DelayedCall(float seconds, std::function<void()> callback) {
    CoroutineStarter::Start(DelayedCallRoutine(seconds, std::move(callback)), "Delayed Call");
}

glm::vec3 Utilities::Vector3Clamp(const glm::vec3& position, const glm::vec3& minimum, const glm::vec3& maximum) {
    return {Clamp(position.x, minimum.x, maximum.x), Clamp(position.y, minimum.y, maximum.y),
            Clamp(position.z, minimum.z, maximum.z)};
}

glm::vec3 Utilities::EulerAngleClamp(const glm::vec3& angles, const glm::vec3& minimum, const glm::vec3& maximum) {
    // -1 and 361 rather than 0 and 360, so an angle that reads as 0 or just under 360 stays put.
    glm::vec3 clamped;
    for (glm::length_t i = 0; i < 3; ++i) {
        clamped[i] = angles[i] > 180.0f ? Clamp(angles[i], minimum[i] + 360.0f, 361.0f)
                                        : Clamp(angles[i], -1.0f, maximum[i]);
    }
    return clamped;
}

void Utilities::LerpLocalPosition(Platform::Transform& transform, const glm::vec3& target, float t) {
    const glm::vec3 current = transform.GetLocalPosition();
    transform.SetLocalPosition(current + (target - current) * Clamp01(t));
}

void Utilities::LerpPosition(Platform::Transform& transform, const glm::vec3& target, float t) {
    const glm::vec3 current = transform.GetPosition();
    transform.SetPosition(current + (target - current) * Clamp01(t));
}

void Utilities::LerpLocalRotation(Platform::Transform& transform, const glm::vec3& targetEulerAngles, float t) {
    const glm::vec3 current = transform.GetLocalEulerAngles();
    transform.SetLocalEulerAngles(current + (targetEulerAngles - current) * Clamp01(t));
}

void Utilities::LerpRotation(Platform::Transform& transform, const glm::vec3& targetEulerAngles, float t) {
    const glm::quat target = Platform::Transform::EulerToQuaternion(targetEulerAngles);
    transform.SetRotation(glm::slerp(transform.GetRotation(), target, Clamp01(t)));
}

glm::vec3 Utilities::RandomVector3(const glm::vec3& minimum, const glm::vec3& maximum) {
    const float x = Platform::Random::Range(minimum.x, maximum.x);
    const float y = Platform::Random::Range(minimum.y, maximum.y);
    const float z = Platform::Random::Range(minimum.z, maximum.z);
    return {x, y, z};
}

float Utilities::GetPercent(float count, float total) {
    return count * 100.0f / total;
}

glm::vec3 Utilities::EditAxis(const glm::vec3& vector, Axis axis, float value) {
    glm::vec3 edited = vector;
    edited[static_cast<glm::length_t>(axis)] = value;
    return edited;
}

Platform::Renderer& Utilities::ChangeMaterial(Platform::Renderer& renderer, Platform::Material* material, int index) {
    std::vector<Platform::Ref<Platform::Material>> materials = renderer.GetMaterials();
    if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) {
        throw std::out_of_range("material index " + std::to_string(index) + " is outside the " +
                                std::to_string(materials.size()) + " materials of '" +
                                renderer.GetGameObject().GetName() + "'");
    }
    materials[static_cast<std::size_t>(index)] = material;
    renderer.SetMaterials(std::move(materials));
    return renderer;
}

std::string Utilities::GetPrettyValue(std::int64_t number) {
    const auto value = static_cast<float>(number);
    const std::size_t magnitude = Magnitude(number, value);
    return FormatOneDecimal(value / kDivisors[magnitude]) + kSuffixes[magnitude];
}

}  // namespace Korvel::Core
