/*
 * Uploads the frame's UI quads and draws them with one indexed call. Create builds the shader, and
 * the constructor records the vertex layout and uploads the glyph atlas once. Each Draw then
 * rebuilds the batch, refills the vertex buffer, extends the index buffer if needed, sets the GL
 * state and draws. A single call keeps the back-to-front order because GL blends triangles in the
 * order of their indices.
 */
#include "platform/render/UiRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// Positions arrive in pixels from the bottom-left corner: on a screen 1920 wide, x 960 becomes 0
// in clip space and x 1920 becomes 1. Shape and kind are flat, being the same at all four corners
// of a quad.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Coord;
layout(location = 2) in vec4 a_Shape;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in float a_Kind;

uniform vec2 u_ScreenSize;

out vec2 v_Coord;
flat out vec4 v_Shape;
out vec4 v_Color;
flat out float v_Kind;

void main() {
    v_Coord = a_Coord;
    v_Shape = a_Shape;
    v_Color = a_Color;
    v_Kind = a_Kind;
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// highp: outline coordinates run to hundreds of units, past what mediump keeps on a phone.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;

uniform sampler2D u_Glyphs;

in vec2 v_Coord;
flat in vec4 v_Shape;
in vec4 v_Color;
flat in float v_Kind;

out vec4 o_Color;

const float kTurn = 6.28318531;

// How much of the pixel a shape covers, from the signed distance to its outline (negative
// inside): a soft edge one pixel wide at any size, rotation or scale.
float Coverage(float distance) {
    return clamp(0.5 - distance / max(fwidth(distance), 1e-5), 0.0, 1.0);
}

float ImageCoverage() {
    vec2 halfSize = v_Shape.xy;
    float radius = v_Shape.z;
    vec2 q = abs(v_Coord) - (halfSize - radius);
    float outline = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    // Radial fill: clockwise from twelve o'clock.
    float turn = fract(atan(v_Coord.x, v_Coord.y) / kTurn + 1.0);
    float filled = (v_Shape.w >= 1.0 || turn <= v_Shape.w) ? 1.0 : 0.0;
    return Coverage(outline) * filled;
}

float GlyphCoverage() {
    float field = texture(u_Glyphs, v_Coord).r;  // 0.5 on the outline, more inside
    return Coverage(0.5 - field);
}

void main() {
    // Both are worked out for every pixel: screen-space derivatives are only defined outside
    // branches that differ between neighbouring pixels.
    float glyph = GlyphCoverage();
    float image = ImageCoverage();
    float coverage = v_Kind > 0.5 ? glyph : image;
    o_Color = vec4(v_Color.rgb, v_Color.a * coverage);
}
)";

// The smallest index buffer made, so a small UI can grow for a while without a new one.
constexpr std::size_t kFirstIndexedQuads = 256;

// With a buffer bound, GL reads the pointer argument of glVertexAttribPointer as a byte offset
// into that buffer.
void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(std::optional<GlyphAtlas> font) {
    std::string error;
    std::optional<GlShader> shader = GlShader::Build("UI", kVertexShader, kFragmentShader, error);
    if (!shader) {
        Log::Error(error + "; the UI is not drawn");
        return nullptr;
    }
    return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(*shader), std::move(font)));
}

UiRenderer::UiRenderer(GlShader shader, std::optional<GlyphAtlas> font)
    : m_Shader(std::move(shader)), m_Font(std::move(font)) {
    m_ScreenSizeUniform = m_Shader.GetUniformLocation("u_ScreenSize");
    // glUniform1i writes to the program in use, so Use must come first. The sampler stays on unit
    // 0, where Draw binds the atlas.
    m_Shader.Use();
    glUniform1i(m_Shader.GetUniformLocation("u_Glyphs"), 0);
    CreateVertexLayout();
    UploadFont();
}

// GL ignores the name 0, so this also holds without a font, when no texture was made.
UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &m_GlyphTexture);
    glDeleteBuffers(1, &m_IndexBuffer);
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

// Attribute numbers, sizes and types must agree with the layout locations in the vertex shader and
// with UiVertex. Each glVertexAttribPointer call records the array buffer bound at that moment, so
// the vertex buffer is bound before them.
void UiRenderer::CreateVertexLayout() {
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);  // the vertex array remembers it
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, coord)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, shape)));
    glEnableVertexAttribArray(3);
    // Normalised: bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(4);
    // Not normalised, so the kind arrives as its plain number and the shader can compare it with
    // 0.5.
    glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride, Offset(offsetof(UiVertex, kind)));
    glBindVertexArray(0);
}

void UiRenderer::UploadFont() {
    if (!m_Font) {
        return;
    }
    const glm::ivec2 size = m_Font->GetSize();
    glGenTextures(1, &m_GlyphTexture);
    glBindTexture(GL_TEXTURE_2D, m_GlyphTexture);
    // Rows of one-byte pixels are packed without padding. With GL's default alignment of 4, a
    // width that is not a multiple of 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, m_Font->GetPixels().data());
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete. Linear filtering also blends the distance field between texels, which keeps
    // outlines smooth when glyphs are scaled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiRenderer::Draw(glm::ivec2 size) {
    // Reset before the early return, so a frame that draws nothing reports no draw call.
    m_DrawCalls = 0;
    m_Batch.Build(m_Font ? &*m_Font : nullptr);
    const std::size_t quads = m_Batch.GetQuadCount();
    if (quads == 0 || size.x <= 0 || size.y <= 0) {
        return;
    }
    // Bound before EnsureIndices, since the element buffer binding belongs to the vertex array and
    // new indices must land in this one's buffer.
    glBindVertexArray(m_VertexArray);
    UploadVertices();
    EnsureIndices(quads);
    SetState(size);
    m_Shader.Use();
    glUniform2f(m_ScreenSizeUniform, static_cast<float>(size.x), static_cast<float>(size.y));
    glActiveTexture(GL_TEXTURE0);
    // This is 0 without a font; the batch then holds no glyph quads, so the sampled value is not
    // used.
    glBindTexture(GL_TEXTURE_2D, m_GlyphTexture);
    // Six indices per quad, read from the start of the bound index buffer. The type must match the
    // 32-bit indices made in EnsureIndices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++m_DrawCalls;
    glBindVertexArray(0);
}

void UiRenderer::UploadVertices() {
    const std::vector<UiVertex>& vertices = m_Batch.GetVertices();
    const std::size_t bytes = vertices.size() * sizeof(UiVertex);
    // The size only grows. After a busy frame the store stays larger than the data, and the unused
    // tail is not drawn because the index count follows the current quads.
    m_VertexBytes = std::max(m_VertexBytes, bytes);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    // A fresh store each frame: the driver need not wait for the GPU to finish last frame's.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_VertexBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

// Every quad is two triangles of the same pattern, so the indices only change when the UI
// outgrows them.
void UiRenderer::EnsureIndices(std::size_t quads) {
    if (quads <= m_IndexedQuads) {
        return;
    }
    // At least doubling keeps a slowly growing UI from rebuilding each frame: 300 quads at first
    // give room for 300, and 301 later give room for 600.
    m_IndexedQuads = std::max({quads, m_IndexedQuads * 2, kFirstIndexedQuads});
    std::vector<std::uint32_t> indices;
    indices.reserve(m_IndexedQuads * 6);
    for (std::uint32_t quad = 0; quad < m_IndexedQuads; ++quad) {
        const std::uint32_t first = quad * 4;
        // Corners run bottom-left, top-left, top-right, bottom-right, so the triangles share the
        // diagonal from bottom-left to top-right. Quad 1 gets 4, 5, 6 and 6, 7, 4.
        for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) {
            indices.push_back(first + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

// Depth is off because order alone decides what covers what. Culling is off so that a graphic
// mirrored by its transform, whose corners then run the other way round, still shows.
void UiRenderer::SetState(glm::ivec2 size) const {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Straight alpha; the frame's own alpha builds up as layers cover each other.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace Platform
