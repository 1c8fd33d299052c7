#include "prefabs/CoinMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/render/MeshBuilder.h"
#include "track/CoinController.h"

namespace Content {

namespace {

constexpr int kSegments = 32;
constexpr float kLevelGrowth = 0.02f;  // each level a little larger, so a higher coin stands out
constexpr float kFaceShare = 0.76f;    // of the radius, the face inside the rim
constexpr float kRecessShare = 0.25f;  // of the thickness, how far the face lies below the rim
// Shades of the material's colour; above 1 lightens.
constexpr float kEdgeShade = 0.62f;
constexpr float kRimShade = 0.9f;
constexpr float kWallShade = 0.7f;
constexpr float kFaceShade = 1.0f;
constexpr float kStarShade = 1.35f;
constexpr float kStarInner = 0.45f;  // of the star's radius, where its points meet
constexpr float kStarShare = 0.62f;  // of the radius, the star's points
constexpr float kShadowCentreAlpha = 0.42f;
constexpr int kDiscSegments = 24;

glm::vec3 Around(float turn) {
    const float angle = glm::two_pi<float>() * turn;
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

glm::vec4 Shade(float shade) { return {shade, shade, shade, 1.0f}; }

// One triangle with its own vertices, turned to face `facing`.
void Facet(Platform::MeshBuilder& mesh, std::array<glm::vec3, 3> corners, std::array<glm::vec3, 3> normals,
           const glm::vec3& facing, const glm::vec4& color) {
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), facing) < 0.0f) {
        std::swap(corners[1], corners[2]);
        std::swap(normals[1], normals[2]);
    }
    const std::uint32_t first = mesh.AddVertex(corners[0], normals[0], color);
    mesh.AddVertex(corners[1], normals[1], color);
    mesh.AddVertex(corners[2], normals[2], color);
    mesh.AddTriangle(first, first + 1, first + 2);
}

void FlatQuad(Platform::MeshBuilder& mesh, const std::array<glm::vec3, 4>& corners, const glm::vec3& normal, const glm::vec4& color) {
    Facet(mesh, {corners[0], corners[1], corners[2]}, {normal, normal, normal}, normal, color);
    Facet(mesh, {corners[0], corners[2], corners[3]}, {normal, normal, normal}, normal, color);
}

// The round edge, smooth.
void AddEdge(Platform::MeshBuilder& mesh, float radius, float half) {
    const glm::vec3 up{0.0f, half, 0.0f};
    for (int k = 0; k < kSegments; ++k) {
        const glm::vec3 a = Around(static_cast<float>(k) / kSegments);
        const glm::vec3 b = Around(static_cast<float>(k + 1) / kSegments);
        const glm::vec3 mid = glm::normalize(a + b);
        Facet(mesh, {a * radius - up, a * radius + up, b * radius + up}, {a, a, b}, mid, Shade(kEdgeShade));
        Facet(mesh, {a * radius - up, b * radius + up, b * radius - up}, {a, b, b}, mid, Shade(kEdgeShade));
    }
}

// One face (side +1 up, -1 down): the rim ring, the wall down to the face, the face, the star.
void AddFace(Platform::MeshBuilder& mesh, float radius, float half, float side, int points) {
    const glm::vec3 normal{0.0f, side, 0.0f};
    const glm::vec3 top{0.0f, side * half, 0.0f};
    const glm::vec3 face{0.0f, side * half * (1.0f - 2.0f * kRecessShare), 0.0f};
    const float inner = radius * kFaceShare;
    for (int k = 0; k < kSegments; ++k) {
        const glm::vec3 a = Around(static_cast<float>(k) / kSegments);
        const glm::vec3 b = Around(static_cast<float>(k + 1) / kSegments);
        FlatQuad(mesh, {a * inner + top, a * radius + top, b * radius + top, b * inner + top}, normal, Shade(kRimShade));
        FlatQuad(mesh, {a * inner + face, a * inner + top, b * inner + top, b * inner + face}, -glm::normalize(a + b),
                 Shade(kWallShade));
        Facet(mesh, {face, a * inner + face, b * inner + face}, {normal, normal, normal}, normal, Shade(kFaceShade));
    }
    // The star stands a hair above the face, so the two never fight over a pixel.
    const glm::vec3 star = face + normal * (half * 0.12f);
    const float outer = radius * kStarShare;
    for (int p = 0; p < 2 * points; ++p) {
        const float r0 = p % 2 == 0 ? outer : outer * kStarInner;
        const float r1 = p % 2 == 0 ? outer * kStarInner : outer;
        // The first point straight up the coin's face as it rolls (along +x before it is turned).
        const glm::vec3 a = Around(static_cast<float>(p) / static_cast<float>(2 * points)) * r0;
        const glm::vec3 b = Around(static_cast<float>(p + 1) / static_cast<float>(2 * points)) * r1;
        Facet(mesh, {star, a + star, b + star}, {normal, normal, normal}, normal, Shade(kStarShade));
    }
}

std::shared_ptr<const Platform::Mesh> MakeCoin(float radius, float thickness, int points) {
    Platform::MeshBuilder mesh;
    const float half = thickness / 2.0f;
    AddEdge(mesh, radius, half);
    AddFace(mesh, radius, half, 1.0f, points);
    AddFace(mesh, radius, half, -1.0f, points);
    return mesh.Build();
}

}  // namespace

float CoinMeshes::RadiusOf(int level) {
    return kRadius + kLevelGrowth * static_cast<float>(std::clamp(level, 1, Korvel::Track::CoinController::kMaxLevel));
}

std::shared_ptr<const Platform::Mesh> CoinMeshes::Level(int level) {
    static const auto meshes = [] {
        std::vector<std::shared_ptr<const Platform::Mesh>> all;
        for (int l = 1; l <= Korvel::Track::CoinController::kMaxLevel; ++l) {
            all.push_back(MakeCoin(RadiusOf(l), kThickness, l + 2));
        }
        return all;
    }();
    return meshes[static_cast<std::size_t>(std::clamp(level, 1, Korvel::Track::CoinController::kMaxLevel) - 1)];
}

std::shared_ptr<const Platform::Mesh> CoinMeshes::Special() {
    static const auto mesh = MakeCoin(kSpecialRadius, kThickness * 1.5f, 5);
    return mesh;
}

std::shared_ptr<const Platform::Mesh> CoinMeshes::SoftDisc(float radius) {
    Platform::MeshBuilder mesh;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const std::uint32_t centre = mesh.AddVertex(glm::vec3(0.0f), up, {1.0f, 1.0f, 1.0f, kShadowCentreAlpha});
    for (int k = 0; k < kDiscSegments; ++k) {
        const glm::vec3 out = Around(static_cast<float>(k) / kDiscSegments);
        mesh.AddVertex(out * (radius * 0.55f), up, {1.0f, 1.0f, 1.0f, kShadowCentreAlpha * 0.8f});
        mesh.AddVertex(out * radius, up, {1.0f, 1.0f, 1.0f, 0.0f});
    }
    for (int k = 0; k < kDiscSegments; ++k) {
        const auto ring = [&](int step, int outer) {
            return centre + 1 + static_cast<std::uint32_t>(2 * ((step + kDiscSegments) % kDiscSegments) + outer);
        };
        // Faces up: from the centre, the next step round comes before this one (see Mesh).
        mesh.AddTriangle(centre, ring(k + 1, 0), ring(k, 0));
        mesh.AddQuad(ring(k, 0), ring(k + 1, 0), ring(k + 1, 1), ring(k, 1));
    }
    return mesh.Build();
}

}  // namespace Content
