#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/TextLayoutCache.h"
#include "platform/render/UiVertex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"

namespace Platform {

class Canvas;
class GlyphAtlas;
class Image;
class Text;
class TextLayout;

// The UI of one frame as quads, back to front: every active canvas of the loaded scenes in draw
// order, and in each its graphics in hierarchy order (Canvas holds the order, which the pointer
// routing follows too). Quads are four vertices, bottom-left, top-left, top-right, bottom-right
// of their rectangle, in screen pixels. Building again reuses the buffers.
class UiBatch {
public:
    // Without an atlas (no font found) labels are left out and everything else is drawn.
    void Build(const GlyphAtlas* atlas);

    const std::vector<UiVertex>& GetVertices() const { return m_Vertices; }
    std::size_t GetQuadCount() const { return m_Vertices.size() / 4; }

private:
    struct Corner {
        glm::vec2 local;  // in the graphic's frame
        glm::vec2 coord;
    };

    void AddCanvas(const Canvas& canvas, const GlyphAtlas* atlas);
    // One graphic, placed by `frame` on a canvas of `scale` pixels per canvas unit. An image
    // filled horizontally or vertically keeps the filled part of its rectangle; radially, the
    // whole rectangle with the fill for the shader. Nothing for an invisible or empty image. A lip
    // comes first, the shape moved down by it in a darker shade.
    void AddImage(const Image& image, const UiFrame& frame, float scale);
    // The rounded outline of `rect`, moved as `low` is from its corner, over low..high of it.
    void AddShape(const UiFrame& frame, float scale, const Rect& rect, glm::vec2 low, glm::vec2 high, float radius,
                  float radialFill, const glm::vec4& color);
    // A label's glyphs, after its shadow's if it has one.
    void AddText(const Text& text, const TextLayout& layout, const UiFrame& frame, float scale);
    // `color`: every glyph in it (times the glyph's alpha); none: each in its own.
    void AddGlyphs(const TextLayout& layout, const UiFrame& frame, float scale, glm::vec2 offset, const glm::vec4* color);
    void AddQuad(const UiFrame& frame, float scale, const Corner (&corners)[4], const glm::vec4& shape,
                 const glm::vec4& color, UiVertex::Kind kind);

    std::vector<UiVertex> m_Vertices;
    // Kept from frame to frame so that a steady screen allocates nothing.
    std::vector<Canvas*> m_Canvases;
    std::vector<Canvas::DrawItem> m_Items;
    TextLayoutCache m_Layouts;
};

}  // namespace Platform
