/*
 * Builds boxes, cylinders and spheres through the MeshShapes factories and checks the meshes. A
 * table of shapes drives the checks they have in common: their counts, the shared well-formedness
 * rules and normals that point outward. Each kind then has a test of its own dimensions, and the
 * last test passes sizes and counts that enclose no solid and expects a refusal naming the bad
 * argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MeshTestChecks.h"
#include "platform/render/MeshShapes.h"
#include "support/ExpectRefused.h"

namespace {

using Platform::Mesh;
using Platform::MeshShapes;

struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<const Mesh>()> make;
    std::size_t vertices;
    std::size_t triangles;
};

const std::vector<ShapeCase>& Shapes() {
    // A box has 4 vertices for each of its 6 faces, so that edges stay sharp: 24, and 12
    // triangles. A cylinder of n segments has two side rings, two cap rims and two cap centres, 4n
    // + 2; for n = 3 that is 14. A sphere has (rings + 1) * segments vertices and, as the pole
    // rows give one triangle a segment instead of two, 2 * segments * (rings - 1) triangles: 2 * 3
    // * 1 = 6 for the coarsest.
    static const std::vector<ShapeCase> shapes{
        {"box", [] { return MeshShapes::Box({2.0f, 1.0f, 4.0f}); }, 24, 12},
        {"coin", [] { return MeshShapes::Cylinder(0.5f, 0.1f, 24); }, 4 * 24 + 2, 4 * 24},
        {"triangular prism", [] { return MeshShapes::Cylinder(1.0f, 2.0f, 3); }, 14, 12},
        {"sphere", [] { return MeshShapes::Sphere(1.5f, 8, 12); }, 9 * 12, 2 * 12 * 7},
        {"coarsest sphere", [] { return MeshShapes::Sphere(1.0f, 2, 3); }, 9, 6},
    };
    return shapes;
}

TEST(MeshShapesTests, EveryShapeHasItsCountsUnitNormalsAndFacesOutward) {
    for (const ShapeCase& shape : Shapes()) {
        const std::shared_ptr<const Mesh> mesh = shape.make();
        EXPECT_EQ(mesh->GetVertexCount(), shape.vertices) << shape.name;
        EXPECT_EQ(mesh->GetTriangleCount(), shape.triangles) << shape.name;
        MeshTestChecks::ExpectWellFormed(*mesh, shape.name);
        // Centred shapes: every normal points away from the centre, not into the solid.
        for (std::size_t i = 0; i < mesh->GetVertexCount(); ++i) {
            EXPECT_GT(glm::dot(mesh->GetPositions()[i], mesh->GetNormals()[i]), 0.0f) << shape.name << " vertex " << i;
        }
    }
}

TEST(MeshShapesTests, ABoxSpansItsSizeAroundTheOrigin) {
    const glm::vec3 size{2.0f, 1.0f, 4.0f};
    const std::shared_ptr<const Mesh> box = MeshShapes::Box(size);
    // Starting both at the origin is enough because the box lies around it, so low can only fall
    // and high can only rise.
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    for (const glm::vec3& p : box->GetPositions()) {
        low = glm::min(low, p);
        high = glm::max(high, p);
        // A corner: each coordinate is on a face.
        EXPECT_EQ(glm::abs(p), size * 0.5f);
    }
    EXPECT_EQ(high - low, size);
}

TEST(MeshShapesTests, ACylinderStandsOnYWithinItsRadiusAndHeight) {
    const std::shared_ptr<const Mesh> coin = MeshShapes::Cylinder(0.5f, 0.1f, 16);
    int onRim = 0;
    for (const glm::vec3& p : coin->GetPositions()) {
        EXPECT_FLOAT_EQ(std::abs(p.y), 0.05f);
        const float radial = glm::length(glm::vec2(p.x, p.z));
        EXPECT_LE(radial, 0.5f + 1e-5f);
        // The two cap centres have a radial distance of 0 and are not counted, which leaves 64 of
        // the 66 vertices.
        onRim += std::abs(radial - 0.5f) < 1e-5f ? 1 : 0;
    }
    EXPECT_EQ(onRim, 4 * 16) << "the side's two rings and the caps' rims";
}

TEST(MeshShapesTests, ASphereLiesAtItsRadius) {
    const std::shared_ptr<const Mesh> sphere = MeshShapes::Sphere(1.5f, 6, 10);
    for (std::size_t i = 0; i < sphere->GetVertexCount(); ++i) {
        EXPECT_NEAR(glm::length(sphere->GetPositions()[i]), 1.5f, 1e-5f);
        EXPECT_NEAR(glm::distance(sphere->GetNormals()[i] * 1.5f, sphere->GetPositions()[i]), 0.0f, 1e-5f)
            << "smooth: the normal is the direction from the centre";
    }
}

TEST(MeshShapesTests, RefusesSizesAndCountsThatMakeNoShape) {
    struct Case {
        std::function<void()> make;
        const char* fragment;
    };
    // Each case spoils one argument and keeps the others valid, so the message has to name that
    // one. The NaN height matters because NaN fails every ordered comparison: a check for "not
    // above zero" written as height <= 0 would let it pass.
    const std::vector<Case> cases{
        {[] { MeshShapes::Box({1.0f, 0.0f, 1.0f}); }, "box: every edge of size must be a positive number"},
        {[] { MeshShapes::Box({1.0f, 1.0f, -2.0f}); }, "box: every edge of size must be a positive number"},
        {[] { MeshShapes::Cylinder(-1.0f, 1.0f, 8); }, "cylinder: radius must be a positive number"},
        {[] { MeshShapes::Cylinder(1.0f, std::nanf(""), 8); }, "cylinder: height must be a positive number"},
        {[] { MeshShapes::Cylinder(1.0f, 1.0f, 2); }, "cylinder: segments must be at least 3, not 2"},
        {[] { MeshShapes::Sphere(0.0f, 4, 8); }, "sphere: radius must be a positive number"},
        {[] { MeshShapes::Sphere(1.0f, 1, 8); }, "sphere: rings must be at least 2, not 1"},
        {[] { MeshShapes::Sphere(1.0f, 4, 0); }, "sphere: segments must be at least 3, not 0"},
    };
    for (const Case& c : cases) {
        TestSupport::ExpectRefused(c.make, c.fragment);
    }
}

}  // namespace
