/*
 * Draws one frame of the 3D scene with a single instanced shader. Draw hands DrawThrough to the
 * main camera, which clears the frame, sorts the registered renderers into batches, sets the
 * uniforms shared by the frame, uploads all instance matrices at once and then issues one call per
 * batch. The item, instance and batch lists are rebuilt each time, and a batch refers to its
 * instances by position, so collecting has to come before uploading and uploading before drawing.
 */
#include "platform/render/ScenePass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>
#include <compare>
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

// A matrix attribute takes one location per column: a_Model fills 3 to 6 and a_NormalMatrix 7 to
// 9. The normal may leave here with any length, as the fragment shader normalises it.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in mat4 a_Model;
layout(location = 7) in mat3 a_NormalMatrix;

uniform mat4 u_ViewProjection;

out vec3 v_WorldPosition;
out vec3 v_Normal;
out vec4 v_Color;

void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = a_NormalMatrix * a_Normal;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * world;
}
)";

// highp: fog distances run to hundreds of units, past what mediump keeps on a phone.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;

uniform vec4 u_Color;
uniform bool u_Lit;
uniform float u_Specular;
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
        vec3 normal = normalize(v_Normal);
        vec3 toCamera = normalize(u_CameraPosition - v_WorldPosition);
        float lambert = max(dot(normal, u_ToLight), 0.0);
        color *= u_Ambient + u_LightColor * lambert;
        float highlight = pow(max(dot(normal, normalize(u_ToLight + toCamera)), 0.0), 40.0);
        color += u_LightColor * (u_Specular * highlight * float(lambert > 0.0));
    }
    if (u_Fog) {
        // Linear: clear up to the start, all fog from the end on; an empty range is a hard edge.
        float distance = length(u_CameraPosition - v_WorldPosition);
        float clear = clamp((u_FogRange.y - distance) / max(u_FogRange.y - u_FogRange.x, 1e-4), 0.0, 1.0);
        color = mix(u_FogColor, color, clear);
    }
    o_Color = vec4(color, base.a);
}
)";

// Must equal the location of a_Color in the vertex shader.
constexpr GLuint kColorAttribute = 2;

// The transpose of the inverse up to a factor det(m), with the sign put back: it keeps normals
// square to surfaces under any scale, and stays finite when a scale of zero flattens the object.
glm::mat3 NormalMatrix(const glm::mat3& m) {
    const float sign = glm::determinant(m) < 0.0f ? -1.0f : 1.0f;
    // A scale of (2, 1, 1) gives diag(1, 2, 2), which is the inverse transpose diag(0.5, 1, 1)
    // times the determinant 2. For the mirror (-1, 1, 1) the cross products give diag(1, -1, -1),
    // and the sign turns that into the correct diag(-1, 1, 1).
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
    // The constructor is private, so std::make_unique could not call it. The sky may be null here
    // without failing the pass.
    return std::unique_ptr<ScenePass>(new ScenePass(std::move(*shader), SkyGradient::Create()));
}

ScenePass::ScenePass(GlShader shader, std::unique_ptr<SkyGradient> sky)
    : m_Shader(std::move(shader)), m_Sky(std::move(sky)) {
    // Looked up once, as locations stay fixed for a linked program. GL ignores a set on location
    // -1.
    m_Uniforms = {
        .viewProjection = m_Shader.GetUniformLocation("u_ViewProjection"),
        .color = m_Shader.GetUniformLocation("u_Color"),
        .lit = m_Shader.GetUniformLocation("u_Lit"),
        .specular = m_Shader.GetUniformLocation("u_Specular"),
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
    // Reset before the camera check, so a frame without a camera or with an empty viewport reports
    // zero calls. The sweep below runs in those frames too.
    m_DrawCalls = 0;
    Camera* camera = Camera::Main();
    if (camera && size.x > 0 && size.y > 0) {
        camera->Render([this, size](Camera& main) { DrawThrough(main, size); });
    }
    m_Meshes.Sweep();
}

void ScenePass::DrawThrough(const Camera& camera, glm::ivec2 size) {
    DrawBackground(camera, size);
    CollectBatches();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // glUniform calls write to the program in use, so this has to come after the sky is drawn and
    // before any uniform is set.
    m_Shader.Use();
    SetFrameUniforms(camera);
    // Meshes without colours read this constant instead of an array.
    glVertexAttrib4f(kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    m_InstanceBuffer.Upload(m_Instances);
    bool blending = false;
    for (const Batch& batch : m_Batches) {
        // Sorted last, over every opaque surface, each seen through what lies behind it.
        if (batch.key.transparent && !blending) {
            blending = true;
            glEnable(GL_BLEND);
            // Alpha has its own factors so that blending over an opaque frame leaves it opaque: a
            // source alpha of 0.25 over 1 gives 0.25 + 0.75 = 1, where GL_SRC_ALPHA would give
            // 0.0625 + 0.75 = 0.81.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Depth is still tested, so opaque surfaces in front hide transparent ones, but a
            // transparent surface does not block another drawn after it.
            glDepthMask(GL_FALSE);
        }
        DrawBatch(batch);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glFrontFace(GL_CCW);  // GL's default, for whoever draws next
}

// Renderers of one mesh, material and handedness become one batch, so a frame costs a draw
// call per kind of thing on screen, however many of each there are.
void ScenePass::CollectBatches() {
    m_Items.clear();
    for (const Renderer* renderer : RenderRegistry::Current().GetRenderers()) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->m_Mesh || filter->m_Mesh->GetTriangleCount() == 0) {
            continue;
        }
        const glm::mat4 model = renderer->GetTransform().GetLocalToWorldMatrix();
        // The upper 3x3 part, without the translation. A negative determinant means that the scale
        // mirrors the object.
        const glm::mat3 linear(model);
        const Material* material = renderer->GetMaterial();
        const BatchKey key{material != nullptr && material->IsTransparent(), filter->m_Mesh.get(), material,
                           glm::determinant(linear) < 0.0f};
        // Stores the address of the filter's shared_ptr, which saves a reference count change per
        // object. It is good only while that filter lives and stays in place, so items and batches
        // must not be read after this frame's drawing.
        m_Items.push_back({key, &filter->m_Mesh, {model, NormalMatrix(linear)}});
    }
    // Brings equal keys side by side, which the loop below needs because it compares only with the
    // last batch. Keys compare member by member in declaration order and false sorts before true,
    // so `transparent` has to stay the first member of BatchKey.
    std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    m_Instances.clear();
    m_Batches.clear();
    for (const Item& item : m_Items) {
        if (m_Batches.empty() || !(m_Batches.back().key == item.key)) {
            // Sorted keys A, A, B give one batch with first 0 and count 2, and another with first
            // 2 and count 1.
            m_Batches.push_back({item.key, item.mesh, m_Instances.size(), 0});
        }
        m_Instances.push_back(item.instance);
        ++m_Batches.back().count;
    }
}

void ScenePass::DrawBackground(const Camera& camera, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    // glClear ignores the viewport but obeys the scissor box and the colour mask, so both are
    // reset before it.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);  // a masked depth buffer would not clear
    const glm::vec4& background = camera.m_BackgroundColor;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Material* sky = RenderSettings::Skybox();
    if (sky && m_Sky) {
        m_Sky->Draw(sky->m_BottomColor, sky->m_TopColor);
        ++m_DrawCalls;
    }
}

void ScenePass::SetFrameUniforms(const Camera& camera) const {
    // Read from right to left: a world position goes into camera space first, then through the
    // projection.
    const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix();
    glUniformMatrix4fv(m_Uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const glm::vec3 eye = camera.GetTransform().GetPosition();
    glUniform3f(m_Uniforms.cameraPosition, eye.x, eye.y, eye.z);
    const glm::vec4 ambient = RenderSettings::AmbientLight();
    glUniform3f(m_Uniforms.ambient, ambient.r, ambient.g, ambient.b);

    const std::vector<Light*>& lights = RenderRegistry::Current().GetLights();
    // Only the light that has been enabled longest shines; when it leaves the registry, the next
    // one takes over.
    const Light* sun = lights.empty() ? nullptr : lights.front();
    // The shader wants the direction towards the light, hence the minus. With no light, the up
    // vector merely keeps the shader's arithmetic valid, since the black light colour cancels both
    // the lambert term and the highlight.
    const glm::vec3 toLight = sun ? -sun->GetDirection() : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 lightColor = sun ? sun->m_Color * sun->m_Intensity : glm::vec3(0.0f);
    glUniform3f(m_Uniforms.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(m_Uniforms.lightColor, lightColor.r, lightColor.g, lightColor.b);

    // Read here, inside the camera's render, where OnPreRender may have switched it.
    glUniform1i(m_Uniforms.fog, RenderSettings::Fog() ? 1 : 0);
    const Material* sky = RenderSettings::Skybox();
    const glm::vec4 fogColor = RenderSettings::FogTakesSkyColor() && sky ? sky->m_BottomColor : RenderSettings::FogColor();
    glUniform3f(m_Uniforms.fogColor, fogColor.r, fogColor.g, fogColor.b);
    glUniform2f(m_Uniforms.fogRange, RenderSettings::FogStart(), RenderSettings::FogEnd());
}

void ScenePass::DrawBatch(const Batch& batch) {
    // A mirroring scale turns every triangle over, and with it which side faces the camera.
    glFrontFace(batch.key.mirrored ? GL_CCW : GL_CW);
    const Material* material = batch.key.material;
    const glm::vec4 color = material ? material->m_Color : glm::vec4(1.0f);
    glUniform4f(m_Uniforms.color, color.r, color.g, color.b, color.a);
    // The null test comes first, so IsLit is not called without a material; such a mesh is lit,
    // white and without a highlight.
    glUniform1i(m_Uniforms.lit, !material || material->IsLit() ? 1 : 0);
    glUniform1f(m_Uniforms.specular, material ? material->m_Specular : 0.0f);
    m_Meshes.Get(*batch.mesh).DrawInstances(m_InstanceBuffer, batch.first, static_cast<int>(batch.count));
    ++m_DrawCalls;
}

}  // namespace Platform
