/*
 * Flattens the canvases into one vertex list, in the order it is to be drawn. Build walks the
 * canvases and AddCanvas sends each graphic to AddImage or AddText; both end in AddQuad, which
 * moves corners from the graphic's frame to the canvas and then to pixels. Each vertex also
 * carries what the shader needs to tell images from glyphs and to shape them, so quads of both
 * kinds can share one list.
 */
#include "platform/render/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

// The clamp comes first because converting a float outside the byte's range is undefined. A
// channel of 0.25 becomes 63.75 and rounds to 64.
std::array<std::uint8_t, 4> ToBytes(const glm::vec4& color) {
    const glm::vec4 bytes = glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f);
    return {static_cast<std::uint8_t>(bytes.r), static_cast<std::uint8_t>(bytes.g), static_cast<std::uint8_t>(bytes.b),
            static_cast<std::uint8_t>(bytes.a)};
}

constexpr float kLipShade = 0.72f;

// The radius is held to half the shorter side: a 100 by 40 image asking for 30 gets 20, which
// makes its ends half circles. NaN is tested apart because std::clamp would hand it back. The size
// must be positive, which AddImage has checked.
float CornerRadius(const Image& image, glm::vec2 halfSize) {
    const float largest = std::min(halfSize.x, halfSize.y);
    return std::isnan(image.m_CornerRadius) ? 0.0f : std::clamp(image.m_CornerRadius, 0.0f, largest);
}

}  // namespace

void UiBatch::Build(const GlyphAtlas* atlas) {
    m_Vertices.clear();
    Canvas::CollectInDrawOrder(m_Canvases);
    for (const Canvas* canvas : m_Canvases) {
        AddCanvas(*canvas, atlas);
    }
    // Comes after all canvases, when each label drawn has been stamped with this frame. Cached
    // layouts age by one with each Build, so it should run once per frame.
    m_Layouts.EndFrame();
}

void UiBatch::AddCanvas(const Canvas& canvas, const GlyphAtlas* atlas) {
    const float scale = canvas.GetScaleFactor();
    canvas.CollectGraphics(m_Items);
    for (const Canvas::DrawItem& item : m_Items) {
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            AddImage(*image, item.frame, scale);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic); text && atlas) {
            AddText(*text, m_Layouts.Get(*text, item.frame.rect.size, *atlas), item.frame, scale);
        }
    }
}

void UiBatch::AddImage(const Image& image, const UiFrame& frame, float scale) {
    const Rect& rect = frame.rect;
    const glm::vec4 color = image.GetDrawColor();
    const float fill = image.GetClampedFillAmount();
    // Written so that a NaN size or alpha draws nothing.
    if (!(rect.size.x > 0.0f && rect.size.y > 0.0f && color.a > 0.0f && fill > 0.0f)) {
        return;
    }
    // The fill grows from the left or bottom edge: a bar from x 10, 200 wide and a quarter full,
    // ends at x 60. A radial fill leaves the corners alone and goes to the shader as a fraction.
    glm::vec2 low = rect.min;
    glm::vec2 high = rect.Max();
    float radialFill = 1.0f;
    switch (image.m_FillMethod) {
        case Image::FillMethod::Horizontal:
            high.x = low.x + rect.size.x * fill;
            break;
        case Image::FillMethod::Vertical:
            high.y = low.y + rect.size.y * fill;
            break;
        case Image::FillMethod::Radial360:
            radialFill = fill;
            break;
    }
    // Taken from the whole rectangle, so the rounding does not change as the bar fills.
    const float radius = CornerRadius(image, rect.size * 0.5f);
    if (image.m_Lip > 0.0f) {
        // The shift is at most the image's height, so the lip does not come apart from the shape
        // above it.
        const glm::vec2 down(0.0f, -std::min(image.m_Lip, rect.size.y));
        AddShape(frame, scale, rect, low + down, high + down, radius, radialFill,
                 glm::vec4(glm::vec3(color) * kLipShade, color.a));
    }
    AddShape(frame, scale, rect, low, high, radius, radialFill, color);
}

// The outline is the whole rectangle's (moved with the part drawn), so a partly filled bar keeps
// its rounded ends.
void UiBatch::AddShape(const UiFrame& frame, float scale, const Rect& rect, glm::vec2 low, glm::vec2 high, float radius,
                       float radialFill, const glm::vec4& color) {
    // Fills leave the low corner in place, so this is zero except for the lip.
    const glm::vec2 shift = low - rect.min;
    const glm::vec2 centre = rect.Center() + shift;
    const glm::vec2 halfSize = rect.size * 0.5f;
    // Each corner's second value is its offset from the outline's centre, from which the shader
    // measures distance and angle. For a 200 by 40 bar a quarter full, x runs from -100 to -50
    // while the half size stays (100, 20), so the left end is rounded and the cut is straight.
    const Corner corners[4]{
        {low, low - centre},
        {{low.x, high.y}, glm::vec2(low.x, high.y) - centre},
        {high, high - centre},
        {{high.x, low.y}, glm::vec2(high.x, low.y) - centre},
    };
    AddQuad(frame, scale, corners, glm::vec4(halfSize, radius, radialFill), color, UiVertex::Kind::Image);
}

// The whole shadow goes in before the first glyph, so no letter's shadow falls on its neighbour.
void UiBatch::AddText(const Text& text, const TextLayout& layout, const UiFrame& frame, float scale) {
    if (text.m_ShadowColor.a > 0.0f) {
        AddGlyphs(layout, frame, scale, text.m_ShadowOffset, &text.m_ShadowColor);
    }
    AddGlyphs(layout, frame, scale, glm::vec2(0.0f), nullptr);
}

void UiBatch::AddGlyphs(const TextLayout& layout, const UiFrame& frame, float scale, glm::vec2 offset, const glm::vec4* color) {
    const glm::vec2 origin = frame.rect.min + offset;
    for (const TextLayout::PlacedGlyph& glyph : layout.GetGlyphs()) {
        // A shadow keeps its own colour but fades with its letter: alpha 0.5 on a glyph of alpha
        // 0.5 gives 0.25.
        const glm::vec4 drawn = color ? glm::vec4(glm::vec3(*color), color->a * glyph.color.a) : glyph.color;
        if (!(drawn.a > 0.0f)) {
            continue;
        }
        const glm::vec2 low = origin + glyph.min;
        const glm::vec2 high = origin + glyph.max;
        // Atlas rows run top-down: the top of the quad takes the picture's top row.
        const Corner corners[4]{
            {low, {glyph.uvMin.x, glyph.uvMax.y}},
            {{low.x, high.y}, glyph.uvMin},
            {high, {glyph.uvMax.x, glyph.uvMin.y}},
            {{high.x, low.y}, glyph.uvMax},
        };
        AddQuad(frame, scale, corners, glm::vec4(0.0f), drawn, UiVertex::Kind::Glyph);
    }
}

void UiBatch::AddQuad(const UiFrame& frame, float scale, const Corner (&corners)[4], const glm::vec4& shape,
                      const glm::vec4& color, UiVertex::Kind kind) {
    const std::array<std::uint8_t, 4> bytes = ToBytes(color);
    for (const Corner& corner : corners) {
        // The 1 in w lets the matrix's translation apply. Scaling to pixels comes after, since the
        // matrix works in canvas units.
        const glm::vec2 onCanvas(frame.canvasFromLocal * glm::vec4(corner.local, 0.0f, 1.0f));
        m_Vertices.push_back({onCanvas * scale, corner.coord, shape, bytes, kind});
    }
}

}  // namespace Platform
