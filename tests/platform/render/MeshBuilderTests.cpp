/*
 * Adds vertices and one triangle to a builder and checks the colours of the mesh that comes out:
 * either all of its vertices were given one or none was, and Build throws on a mixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/MeshBuilder.h"

namespace {

using Platform::MeshBuilder;

TEST(MeshBuilderTest, VerticesGivenColoursKeepThemAndAMeshWithoutHasNone) {
    MeshBuilder coloured;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    coloured.AddVertex({0, 0, 0}, up, {1, 0, 0, 1});
    coloured.AddVertex({0, 0, 1}, up, {0, 1, 0, 0.5f});
    coloured.AddVertex({1, 0, 0}, up, {0, 0, 1, 0});
    // This order winds the triangle toward +y, as its normals point: (0,0,1) cross (1,0,0) is
    // (0,1,0).
    coloured.AddTriangle(0, 1, 2);
    const auto mesh = coloured.Build();
    ASSERT_EQ(mesh->GetColors().size(), 3u);
    EXPECT_EQ(mesh->GetColors()[1], glm::vec4(0, 1, 0, 0.5f));

    MeshBuilder plain;
    plain.AddVertex({0, 0, 0}, up);
    plain.AddVertex({0, 0, 1}, up);
    plain.AddVertex({1, 0, 0}, up);
    plain.AddTriangle(0, 1, 2);
    EXPECT_TRUE(plain.Build()->GetColors().empty());
}

// A colour for some vertices only would be read past its end on the GPU.
TEST(MeshBuilderTest, ColoursForSomeVerticesOnlyAreRefused) {
    MeshBuilder mixed;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    mixed.AddVertex({0, 0, 0}, up, {1, 1, 1, 1});
    mixed.AddVertex({0, 0, 1}, up);
    mixed.AddVertex({1, 0, 0}, up);
    mixed.AddTriangle(0, 1, 2);
    // AddVertex takes the mixture without complaint; the refusal comes from Build, when the
    // vertices are all in.
    EXPECT_THROW(mixed.Build(), std::invalid_argument);
}

}  // namespace
