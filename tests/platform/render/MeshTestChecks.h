#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace MeshTestChecks {

// What every mesh the factories make must satisfy to draw right: unit normals, indices that name
// vertices, and triangles that face the side their normals are on (the other side is culled).
inline void ExpectWellFormed(const Platform::Mesh& mesh, const std::string& name) {
    ASSERT_EQ(mesh.GetNormals().size(), mesh.GetVertexCount()) << name;
    ASSERT_EQ(mesh.GetIndices().size() % 3, 0u) << name;
    for (std::size_t i = 0; i < mesh.GetVertexCount(); ++i) {
        EXPECT_NEAR(glm::length(mesh.GetNormals()[i]), 1.0f, 1e-4f) << name << " normal " << i;
    }
    const auto& indices = mesh.GetIndices();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            ASSERT_LT(indices[t + corner], mesh.GetVertexCount()) << name << " triangle " << t / 3;
        }
        const glm::vec3& a = mesh.GetPositions()[indices[t]];
        const glm::vec3& b = mesh.GetPositions()[indices[t + 1]];
        const glm::vec3& c = mesh.GetPositions()[indices[t + 2]];
        const glm::vec3 facing = glm::cross(b - a, c - a);
        const glm::vec3 normals =
            mesh.GetNormals()[indices[t]] + mesh.GetNormals()[indices[t + 1]] + mesh.GetNormals()[indices[t + 2]];
        EXPECT_GT(glm::length(facing), 0.0f) << name << " triangle " << t / 3 << " has no area";
        EXPECT_GT(glm::dot(facing, normals), 0.0f) << name << " triangle " << t / 3 << " faces away from its normals";
    }
}

}  // namespace MeshTestChecks
