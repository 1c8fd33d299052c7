#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/render/GlShader.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiBatch.h"

namespace Platform {

// The UI pass: every canvas of the loaded scenes drawn over what the frame holds, with one
// shader for images (rounded corners and fills tested on their outline) and glyphs (distance
// fields from the atlas), so the whole UI is one vertex upload and one draw call. Buffers grow
// when the UI does and are reused otherwise: a steady screen allocates nothing here.
//
// Needs the GL context current while it lives. The pass sets every GL state it relies on (no
// depth, no culling, alpha blending) and leaves them so; a pass before it sets its own.
class UiRenderer {
public:
    // Null, with the reason logged, when the UI shader does not build on this driver. Without a
    // font, labels are left out.
    static std::unique_ptr<UiRenderer> Create(std::optional<GlyphAtlas> font);
    ~UiRenderer();

    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // On a viewport of `size` pixels, the screen the canvases measure.
    void Draw(glm::ivec2 size);

    // What the last Draw sent, for statistics and tests.
    std::size_t GetQuadCount() const { return m_Batch.GetQuadCount(); }
    int GetDrawCallCount() const { return m_DrawCalls; }

private:
    UiRenderer(GlShader shader, std::optional<GlyphAtlas> font);
    void CreateVertexLayout();
    void UploadFont();
    void UploadVertices();
    void EnsureIndices(std::size_t quads);
    void SetState(glm::ivec2 size) const;

    GlShader m_Shader;
    std::optional<GlyphAtlas> m_Font;
    UiBatch m_Batch;
    unsigned m_VertexArray = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
    unsigned m_GlyphTexture = 0;
    std::size_t m_VertexBytes = 0;  // the vertex buffer's size
    std::size_t m_IndexedQuads = 0; // quads the index buffer covers
    int m_ScreenSizeUniform = -1;
    int m_DrawCalls = 0;
};

}  // namespace Platform
