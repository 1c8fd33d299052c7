#include "platform/render/ScenePass.h"

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace Platform {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;

uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;

out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec4 v_Color;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
)";

// highp: fog distances run to hundreds of units, past what mediump keeps on a phone.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;

uniform vec4 u_Color;
uniform bool u_Lit;
uniform vec3 u_Ambient;
uniform vec3 u_ToLight;
uniform vec3 u_LightColor;
uniform vec3 u_CameraPosition;
uniform bool u_Fog;
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec4 v_Color;

out vec4 o_Color;

void main() {
    vec4 base = u_Color * v_Color;
    vec3 color = base.rgb;
    if (u_Lit) {
        float lambert = max(dot(normalize(v_Normal), u_ToLight), 0.0);
        color *= u_Ambient + u_LightColor * lambert;
    }
    if (u_Fog) {
        // Linear: clear up to the start, all fog from the end on; an empty range is a hard edge.
        float distance = length(v_WorldPosition - u_CameraPosition);
        float clear = clamp((u_FogRange.y - distance) / max(u_FogRange.y - u_FogRange.x, 1e-4), 0.0, 1.0);
        color = mix(u_FogColor, color, clear);
    }
    o_Color = vec4(color, base.a);
}
)";

constexpr GLuint kColorAttribute = 2;

// The transpose of the inverse up to a factor det(m), with the sign put back: it keeps normals
// square to surfaces under any scale, and stays finite when a scale of zero flattens the object.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    const float sign = glm::determinant(m) < 0.0f ? -1.0f : 1.0f;
    return sign * glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
}

}  // namespace

std::unique_ptr<ScenePass> ScenePass::Create() {
    std::string error;
    std::optional<GlShader> shader = GlShader::Build("Scene", kVertexShader, kFragmentShader, error);
    if (!shader) {
        Log::Error(error + "; the 3D scene is not drawn");
        return nullptr;
    }
    return std::unique_ptr<ScenePass>(new ScenePass(std::move(*shader), SkyGradient::Create()));
}

ScenePass::ScenePass(GlShader shader, std::unique_ptr<SkyGradient> sky)
    : m_Shader(std::move(shader)), m_Sky(std::move(sky)) {
    m_Uniforms = {
        .viewProjection = m_Shader.GetUniformLocation("u_ViewProjection"),
        .model = m_Shader.GetUniformLocation("u_Model"),
        .normalMatrix = m_Shader.GetUniformLocation("u_NormalMatrix"),
        .color = m_Shader.GetUniformLocation("u_Color"),
        .lit = m_Shader.GetUniformLocation("u_Lit"),
        .ambient = m_Shader.GetUniformLocation("u_Ambient"),
        .toLight = m_Shader.GetUniformLocation("u_ToLight"),
        .lightColor = m_Shader.GetUniformLocation("u_LightColor"),
        .cameraPosition = m_Shader.GetUniformLocation("u_CameraPosition"),
        .fog = m_Shader.GetUniformLocation("u_Fog"),
        .fogColor = m_Shader.GetUniformLocation("u_FogColor"),
        .fogRange = m_Shader.GetUniformLocation("u_FogRange"),
    };
}

void ScenePass::Draw(glm::ivec2 size) {
    m_DrawCalls = 0;
    Camera* camera = Camera::Main();
    if (camera && size.x > 0 && size.y > 0) {
        camera->Render([this, size](Camera& main) { DrawThrough(main, size); });
    }
    m_Meshes.Sweep();
}

void ScenePass::DrawThrough(const Camera& camera, glm::ivec2 size) {
    DrawBackground(camera, size);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    m_Shader.Use();
    SetFrameUniforms(camera);
    // Meshes without colours read this constant instead of an array.
    glVertexAttrib4f(kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    for (const Renderer* renderer : RenderRegistry::Current().GetRenderers()) {
        DrawRenderer(*renderer);
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);  // GL's default, for whoever draws next
}

void ScenePass::DrawBackground(const Camera& camera, glm::ivec2 size) const {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);  // a masked depth buffer would not clear
    const glm::vec4& background = camera.m_BackgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Material* sky = RenderSettings::Skybox();
    if (sky && m_Sky) {
        m_Sky->Draw(sky->m_BottomColor, sky->m_TopColor);
    }
}

void ScenePass::SetFrameUniforms(const Camera& camera) const {
    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    glUniformMatrix4fv(m_Uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec3 eye = camera.GetTransform().GetPosition();
    glUniform3f(m_Uniforms.cameraPosition, eye.x, eye.y, eye.z);
    const glm::vec4 ambient = RenderSettings::AmbientLight();
    glUniform3f(m_Uniforms.ambient, ambient.r, ambient.g, ambient.b);

    const std::vector<Light*>& lights = RenderRegistry::Current().GetLights();
    const Light* sun = lights.empty() ? nullptr : lights.front();
    const glm::vec3 toLight = sun ? -sun->GetDirection() : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 lightColor = sun ? sun->m_Color * sun->m_Intensity : glm::vec3(0.0f);
    glUniform3f(m_Uniforms.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(m_Uniforms.lightColor, lightColor.r, lightColor.g, lightColor.b);

    // Read here, inside the camera's render, where OnPreRender may have switched it.
    glUniform1i(m_Uniforms.fog, RenderSettings::Fog() ? 1 : 0);
    const glm::vec4 fogColor = RenderSettings::FogColor();
    glUniform3f(m_Uniforms.fogColor, fogColor.r, fogColor.g, fogColor.b);
    glUniform2f(m_Uniforms.fogRange, RenderSettings::FogStart(), RenderSettings::FogEnd());
}

void ScenePass::DrawRenderer(const Renderer& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (!filter || !filter->m_Mesh || filter->m_Mesh->GetTriangleCount() == 0) {
        return;
    }
    const glm::mat4 model = renderer.GetTransform().GetLocalToWorldMatrix();
    const glm::mat3 linear(model);
    // A mirroring scale turns every triangle over, and with it which side faces the camera.
    glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
    glUniformMatrix4fv(m_Uniforms.model, 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normalMatrix = NormalMatrix(linear);
    glUniformMatrix3fv(m_Uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Material* material = renderer.GetMaterial();
    const glm::vec4 color = material ? material->m_Color : glm::vec4(1.0f);
    glUniform4f(m_Uniforms.color, color.r, color.g, color.b, color.a);
    glUniform1i(m_Uniforms.lit, !material || material->IsLit() ? 1 : 0);
    m_Meshes.Get(filter->m_Mesh).Draw();
    ++m_DrawCalls;
}

}  // namespace Platform
