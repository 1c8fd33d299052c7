#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/TypeName.h"
#include "platform/log/Log.h"
#include "platform/loop/Random.h"

namespace Platform {
class Material;
class Renderer;
class Transform;
}  // namespace Platform

namespace Korvel::Core {

// The maker's toolbox: money texts, delayed calls, random picks, clamps, lerps, list
// navigation and screen measures. Everything is static.
class Utilities {
public:
    enum class Axis { x = 0, y = 1, z = 2 };

    // The one read of the wall clock: milliseconds since 1970-01-01 00:00:00 UTC.
    static double SystemTimeInMilliseconds();

    // The main camera's view in world units; 0 (and an error in the log) without a main camera.
    static float WorldWidth();
    static float WorldHeight();
    // The screen against the 1080 x 1920 reference layout.
    static float XScale();
    static float YScale();

    // Calls `callback` once after `seconds` of scaled game time, at the earliest on the next
    // frame. The call has its own host object in the active scene: it survives its caller,
    // cannot be cancelled, and is dropped unfired when that scene is unloaded.
    static void DelayedCall(float seconds, std::function<void()> callback);

    // Uniform picks; an empty collection fails with std::out_of_range.
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromArray(const R& items) {
        return Pick(items, [](const auto&) { return true; });
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromList(const R& items) {
        return GetRandomItemFromArray(items);
    }

    // Picks again until the element is not `exception` (or not among `exceptions`). When no
    // element can pass, the draw would never end: that fails up front with std::out_of_range,
    // as an empty pick does.
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromArray(const R& items, const std::ranges::range_value_t<R>& exception) {
        return Pick(items, [&](const auto& item) { return !(item == exception); });
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromList(const R& items, const std::ranges::range_value_t<R>& exception) {
        return GetRandomItemFromArray(items, exception);
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromArray(const R& items, std::span<const std::ranges::range_value_t<R>> exceptions) {
        return Pick(items, [&](const auto& item) { return std::ranges::find(exceptions, item) == exceptions.end(); });
    }
    template <std::ranges::random_access_range R>
    static auto GetRandomItemFromList(const R& items, std::span<const std::ranges::range_value_t<R>> exceptions) {
        return GetRandomItemFromArray(items, exceptions);
    }

    static glm::vec3 Vector3Clamp(const glm::vec3& position, const glm::vec3& minimum, const glm::vec3& maximum);
    // Angles as the engine reports them, in [0, 360): above 180 they count as negative turns.
    static glm::vec3 EulerAngleClamp(const glm::vec3& angles, const glm::vec3& minimum, const glm::vec3& maximum);

    static void LerpLocalPosition(Platform::Transform& transform, const glm::vec3& target, float t);
    static void LerpPosition(Platform::Transform& transform, const glm::vec3& target, float t);
    // Per component, without wrapping: from 350 towards 10 it turns back through 180.
    static void LerpLocalRotation(Platform::Transform& transform, const glm::vec3& targetEulerAngles, float t);
    static void LerpRotation(Platform::Transform& transform, const glm::vec3& targetEulerAngles, float t);

    template <class T>
    static void AddIfNotExists(std::vector<T>& list, const T& item) {
        if (std::ranges::find(list, item) == list.end()) {
            list.push_back(item);
        }
    }

    static glm::vec3 RandomVector3(const glm::vec3& minimum, const glm::vec3& maximum);
    static float GetPercent(float count, float total);
    static glm::vec3 EditAxis(const glm::vec3& vector, Axis axis, float value);

    // The element after (before) the item's first occurrence; none at the end (start) of the
    // list, and none when the item is not in it. No wrap-around.
    template <class T>
    static std::optional<T> GetNext(const std::vector<T>& list, const T& item) {
        const auto found = std::ranges::find(list, item);
        if (found == list.end() || std::next(found) == list.end()) {
            return std::nullopt;
        }
        return *std::next(found);
    }
    template <class T>
    static std::optional<T> GetPrevious(const std::vector<T>& list, const T& item) {
        const auto found = std::ranges::find(list, item);
        if (found == list.end() || found == list.begin()) {
            return std::nullopt;
        }
        return *std::prev(found);
    }

    // Puts `material` into slot `index` of the renderer's materials; an index outside them
    // fails with std::out_of_range.
    static Platform::Renderer& ChangeMaterial(Platform::Renderer& renderer, Platform::Material* material, int index);

    // A copy of an asset (plain values copied, references to other assets shared) that the
    // caller owns, named "<name>(Clone)" by Clone and "<name>" by Save. From none: an error in
    // the log and a default asset.
    template <class T>
    static std::unique_ptr<T> Clone(const T* asset) {
        return CopyAsset(asset, "(Clone)");
    }
    template <class T>
    static std::unique_ptr<T> Save(const T* asset) {
        return CopyAsset(asset, "");
    }

    // The short money text: 1500 -> "1.5K", 999999 -> "1000K", 10^15 -> "1Q". Values from
    // 10^18 on stay in "Q" with a larger number in front (9.2 * 10^18 -> "9223.4Q").
    static std::string GetPrettyValue(std::int64_t number);

private:
    template <std::ranges::random_access_range R, class Passes>
    static std::ranges::range_value_t<R> Pick(const R& items, Passes passes) {
        const auto count = std::ranges::size(items);
        if (!std::ranges::any_of(items, passes)) {
            throw std::out_of_range(count == 0 ? "random pick from an empty collection"
                                               : "random pick: none of the " + std::to_string(count) +
                                                     " elements passes the exceptions");
        }
        for (;;) {
            const auto index = Platform::Random::Range(0, static_cast<int>(count));
            const auto& item = std::ranges::begin(items)[index];
            if (passes(item)) {
                return item;
            }
        }
    }

    template <class T>
    static std::unique_ptr<T> CopyAsset(const T* asset, const std::string& suffix) {
        if (asset == nullptr) {
            Platform::Log::Error("ScriptableObject was null. Returning default " + TypeName<T>() + " object.");
            return std::make_unique<T>();
        }
        auto copy = std::make_unique<T>(*asset);
        copy->SetName(asset->GetName() + suffix);
        return copy;
    }
};

}  // namespace Korvel::Core
