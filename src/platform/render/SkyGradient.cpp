/*
 * Paints a vertical two-colour gradient over the viewport with a three-vertex draw and no vertex
 * buffer. Create builds the shader before any object exists, so a live SkyGradient always holds a
 * built one; the constructor then looks up both colour uniforms and makes the empty vertex array
 * that Draw binds.
 */
#include "platform/render/SkyGradient.h"

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// Corners (-1,-1), (3,-1), (-1,3): a triangle whose inside covers the whole clip square, with
// the height 0 at its bottom edge and 1 at its top edge.
constexpr const char* kVertexShader = R"(#version 300 es
out float v_Height;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Height = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;

uniform vec4 u_Bottom;
uniform vec4 u_Top;

in float v_Height;
out vec4 o_Color;

void main() {
    o_Color = mix(u_Bottom, u_Top, clamp(v_Height, 0.0, 1.0));
}
)";

}  // namespace

std::unique_ptr<SkyGradient> SkyGradient::Create() {
    std::string error;
    std::optional<GlShader> shader = GlShader::Build("Sky", kVertexShader, kFragmentShader, error);
    if (!shader) {
        Log::Error(error + "; the sky is left out and the camera's background colour shows instead");
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return std::unique_ptr<SkyGradient>(new SkyGradient(std::move(*shader)));
}

SkyGradient::SkyGradient(GlShader shader) : m_Shader(std::move(shader)) {
    m_BottomUniform = m_Shader.GetUniformLocation("u_Bottom");
    m_TopUniform = m_Shader.GetUniformLocation("u_Top");
    glGenVertexArrays(1, &m_VertexArray);
}

SkyGradient::~SkyGradient() {
    glDeleteVertexArrays(1, &m_VertexArray);
}

void SkyGradient::Draw(const glm::vec4& bottom, const glm::vec4& top) const {
    // These settings outlast the call. A later pass that needs depth must turn both the test and
    // the writes back on, and glClear leaves the depth buffer alone while the mask is off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    m_Shader.Use();
    glUniform4f(m_BottomUniform, bottom.r, bottom.g, bottom.b, bottom.a);
    glUniform4f(m_TopUniform, top.r, top.g, top.b, top.a);
    glBindVertexArray(m_VertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace Platform
