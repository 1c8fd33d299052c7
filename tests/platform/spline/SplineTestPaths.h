#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/GameObject.h"
#include "platform/spline/SplinePath.h"

namespace SplineTestPaths {

// A path object whose children stand at `points`, in order.
inline Platform::SplinePath& MakePath(const std::vector<glm::vec3>& points, bool closed = false) {
    Platform::GameObject& object = Platform::GameObject::Create("Path");
    for (std::size_t i = 0; i < points.size(); ++i) {
        Platform::GameObject& point = Platform::GameObject::Create("Point" + std::to_string(i), &object.GetTransform());
        point.GetTransform().SetPosition(points[i]);
    }
    Platform::SplinePath& path = object.AddComponent<Platform::SplinePath>();
    path.m_Closed = closed;
    return path;
}

// A rising spiral like the coin track's: the radius grows as it turns, so it never crosses itself.
inline std::vector<glm::vec3> SpiralPoints(int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = 0.35f * static_cast<float>(i);
        const float radius = 3.0f + 0.08f * static_cast<float>(i);
        points.emplace_back(radius * std::cos(angle), 0.02f * static_cast<float>(i), radius * std::sin(angle));
    }
    return points;
}

}  // namespace SplineTestPaths
