#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GlShader.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/InstanceBuffer.h"
#include "platform/render/SkyGradient.h"

namespace Platform {

class Camera;
class Material;
class Mesh;

// The 3D pass, through the main camera (Camera::Main; without one the pass draws nothing and the
// frame keeps what it holds). Between the camera's OnPreRender and OnPostRender it clears the
// frame to the camera's background colour, or draws RenderSettings' sky, then every renderer in
// the render registry with its mesh and first material: lambert shading from the first light plus
// the ambient light and the material's highlight, then linear fog when RenderSettings::Fog() is
// on. Depth test on and back faces culled; opaque surfaces first, then transparent ones blended
// over them without writing depth.
//
// Instanced: renderers of one mesh, material and handedness are one draw call, their world and
// normal matrices streamed in one instance buffer a frame; the sky is one more. The mesh's GPU
// buffers are made on its first draw and shared by every renderer of that mesh. A steady scene
// allocates nothing here. Needs the GL context current while it lives; the pass sets every GL
// state it relies on.
class ScenePass {
public:
    // Null, with the reason logged, when the scene shader does not build on this driver.
    static std::unique_ptr<ScenePass> Create();

    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // On a viewport of `size` pixels.
    void Draw(glm::ivec2 size);

    // What the last Draw did, for statistics and tests.
    int GetDrawCallCount() const { return m_DrawCalls; }
    std::size_t GetCachedMeshCount() const { return m_Meshes.GetCount(); }

private:
    struct Uniforms {
        int viewProjection = -1;
        int color = -1;
        int lit = -1;
        int specular = -1;
        int ambient = -1;
        int toLight = -1;
        int lightColor = -1;
        int cameraPosition = -1;
        int fog = -1;
        int fogColor = -1;
        int fogRange = -1;
    };

    // What makes renderers one batch; ordered so that transparent batches come last.
    struct BatchKey {
        bool transparent = false;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        bool mirrored = false;
        auto operator<=>(const BatchKey&) const = default;
    };
    struct Item {
        BatchKey key;
        const std::shared_ptr<const Mesh>* mesh;
        InstanceBuffer::Instance instance;
    };
    struct Batch {
        BatchKey key;
        const std::shared_ptr<const Mesh>* mesh;
        std::size_t first;  // its first record in the instance buffer
        std::size_t count;
    };

    ScenePass(GlShader shader, std::unique_ptr<SkyGradient> sky);
    void DrawThrough(const Camera& camera, glm::ivec2 size);
    void DrawBackground(const Camera& camera, glm::ivec2 size);
    void SetFrameUniforms(const Camera& camera) const;
    void CollectBatches();
    void DrawBatch(const Batch& batch);

    GlShader m_Shader;
    std::unique_ptr<SkyGradient> m_Sky;  // none: the background colour stands in for the sky
    GpuMeshCache m_Meshes;
    InstanceBuffer m_InstanceBuffer;
    // Kept from frame to frame so that a steady scene allocates nothing.
    std::vector<Item> m_Items;
    std::vector<InstanceBuffer::Instance> m_Instances;
    std::vector<Batch> m_Batches;
    Uniforms m_Uniforms;
    int m_DrawCalls = 0;
};

}  // namespace Platform
