/*
 * Constructs meshes straight from arrays and checks what the constructor refuses, what it keeps
 * and which index width it picks. The refusals cover counts that disagree and indices that name no
 * vertex.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "support/ExpectRefused.h"

namespace {

using Platform::Mesh;

// All the points coincide at the origin, which will do because these tests look at counts and
// indices, not at geometry.
std::vector<glm::vec3> Points(std::size_t count) {
    return std::vector<glm::vec3>(count, glm::vec3(0.0f));
}

TEST(MeshTests, RefusesDataThatWouldReadPastItsVertices) {
    struct Case {
        const char* name;
        std::size_t normals;
        std::vector<std::uint32_t> indices;
        std::size_t colors;
        const char* fragment;
    };
    // Each row breaks one rule for a mesh of 3 positions. Zero colours is not a fault, since
    // colours are optional; index 3 is one past the last vertex, 2.
    const std::vector<Case> cases{
        {"a normal short", 2, {0, 1, 2}, 0, "2 normals for 3 positions"},
        {"colours for some vertices", 3, {0, 1, 2}, 2, "2 colours for 3 positions"},
        {"half a triangle", 3, {0, 1}, 0, "not whole triangles"},
        {"an index past the end", 3, {0, 1, 3}, 0, "index 3 names no vertex"},
    };
    for (const Case& c : cases) {
        TestSupport::ExpectRefused(
            [&] { Mesh(Points(3), Points(c.normals), c.indices, std::vector<glm::vec4>(c.colors, glm::vec4(1.0f))); },
            c.fragment, c.name);
    }
}

TEST(MeshTests, KeepsWhatItWasGiven) {
    // The indices are out of ascending order on purpose, so sorting or rewinding them would show.
    const Mesh mesh(Points(3), Points(3), {0, 2, 1}, std::vector<glm::vec4>(3, glm::vec4(0.5f)));
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_EQ(mesh.GetTriangleCount(), 1u);
    EXPECT_EQ(mesh.GetIndices(), (std::vector<std::uint32_t>{0, 2, 1}));
    EXPECT_EQ(mesh.GetColors().size(), 3u);
}

// 16-bit indices reach vertex 65535 and no further.
TEST(MeshTests, IndicesAreSixteenBitsWhileEveryVertexFits) {
    struct Case {
        std::size_t vertices;
        Mesh::IndexFormat format;
    };
    for (const Case& c : {Case{3, Mesh::IndexFormat::UInt16}, Case{65536, Mesh::IndexFormat::UInt16},
                          Case{65537, Mesh::IndexFormat::UInt32}}) {
        // The triangle uses the highest index there is: 65535 for 65536 vertices, the last that
        // fits in 16 bits, and 65536 for one vertex more.
        const auto last = static_cast<std::uint32_t>(c.vertices - 1);
        const Mesh mesh(Points(c.vertices), Points(c.vertices), {0, 1, last});
        EXPECT_EQ(mesh.GetIndexFormat(), c.format) << c.vertices << " vertices";
    }
}

}  // namespace
