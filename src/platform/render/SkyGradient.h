#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/render/GlShader.h"

namespace Platform {

// The sky behind the scene: one triangle over the whole viewport, shaded from one colour at the
// bottom edge to another at the top. It writes no depth, so everything drawn after lies in front.
// Needs the GL context current while it lives.
class SkyGradient {
public:
    // Null, with the reason logged, when its shader does not build on this driver.
    static std::unique_ptr<SkyGradient> Create();
    ~SkyGradient();

    SkyGradient(const SkyGradient&) = delete;
    SkyGradient& operator=(const SkyGradient&) = delete;

    void Draw(const glm::vec4& bottom, const glm::vec4& top) const;

private:
    explicit SkyGradient(GlShader shader);

    GlShader m_Shader;
    unsigned m_VertexArray = 0;  // empty: the corners come from the vertex index
    int m_BottomUniform = -1;
    int m_TopUniform = -1;
};

}  // namespace Platform
