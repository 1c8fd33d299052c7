/*
 * Builds small GLSL ES programs in an offscreen context and checks uniform lookup, the text of
 * compile and link errors, and that a program survives a move. SetUp opens the window first
 * because shader calls need a GL context, and tests are skipped where none can be had.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/GlShader.h"
#include "platform/render/GlWindow.h"

namespace {

using ::testing::HasSubstr;
using Platform::GlShader;

// The version directive must be the very first thing in the source, so the text starts right after
// the opening parenthesis.
constexpr const char* kVertex = R"(#version 300 es
in vec2 a_Position;
out vec2 v_Point;
void main() { v_Point = a_Position; gl_Position = vec4(a_Position, 0.0, 1.0); }
)";

// v_Point must match the vertex stage's output in name and type. u_Color feeds the output, so the
// linker cannot drop it and its location can be found.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 u_Color;
in vec2 v_Point;
out vec4 o_Color;
void main() { o_Color = u_Color + vec4(v_Point, 0.0, 0.0); }
)";

class GlShaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_Window = Platform::GlWindow::Open({"test", {8, 8}, true}, error);
        if (!m_Window) {
            GTEST_SKIP() << "no offscreen GL on this machine: " << error;
        }
    }

    // Outlives the shaders local to a test body, so the context still exists when they are
    // destroyed.
    std::unique_ptr<Platform::GlWindow> m_Window;
};

TEST_F(GlShaderTest, AGoodProgramBuildsAndFindsItsUniforms) {
    std::string error;
    const auto shader = GlShader::Build("Plain", kVertex, kFragment, error);
    ASSERT_TRUE(shader) << error;
    EXPECT_GE(shader->GetUniformLocation("u_Color"), 0);
    // GL's answer for a name that is no active uniform.
    EXPECT_EQ(shader->GetUniformLocation("u_Missing"), -1);
}

TEST_F(GlShaderTest, ACompileErrorNamesTheShaderTheStageAndTheDriversReason) {
    std::string error;
    EXPECT_FALSE(GlShader::Build("Broken", kVertex, "#version 300 es\nvoid main() { undeclared = 1.0; }\n", error));
    EXPECT_THAT(error, HasSubstr("shader 'Broken'"));
    EXPECT_THAT(error, HasSubstr("fragment stage does not compile"));
    EXPECT_THAT(error, HasSubstr("undeclared"));
}

TEST_F(GlShaderTest, ALinkErrorIsReported) {
    // The fragment stage reads a value the vertex stage never writes.
    constexpr const char* kMismatched = R"(#version 300 es
precision mediump float;
in vec3 v_Elsewhere;
out vec4 o_Color;
void main() { o_Color = vec4(v_Elsewhere, 1.0); }
)";
    std::string error;
    EXPECT_FALSE(GlShader::Build("Mismatched", kVertex, kMismatched, error));
    // Each stage compiles by itself; the mismatch shows only when they are joined.
    EXPECT_THAT(error, HasSubstr("shader 'Mismatched' does not link"));
}

TEST_F(GlShaderTest, AMovedShaderKeepsItsProgram) {
    std::string error;
    auto built = GlShader::Build("Plain", kVertex, kFragment, error);
    ASSERT_TRUE(built) << error;
    GlShader moved = std::move(*built);
    built.reset();  // the moved-from shader must not delete the program
    // A deleted program would give -1 here.
    EXPECT_GE(moved.GetUniformLocation("u_Color"), 0);
}

}  // namespace
