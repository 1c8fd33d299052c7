#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

namespace Platform {

class GlyphAtlas;

// Each label's layout, kept while the label looks the same: most labels change seldom, and laying
// a text out again (its tags parsed, its lines broken) every frame would cost time and memory.
// Entries are matched by the label and checked against everything the layout depends on, so a
// label created where a destroyed one lived is laid out afresh.
class TextLayoutCache {
public:
    // Labels not drawn for this many frames lose their entry.
    static constexpr std::uint64_t kKeptFrames = 120;

    const TextLayout& Get(const Text& text, glm::vec2 size, const GlyphAtlas& atlas);
    // Once a frame, after drawing.
    void EndFrame();
    std::size_t GetEntryCount() const { return m_Entries.size(); }

private:
    struct Entry {
        std::string text;
        glm::vec4 color{0.0f};
        glm::vec4 tint{0.0f};
        float fontSize = 0.0f;
        Text::Alignment alignment = Text::Alignment::MiddleCenter;
        glm::vec2 size{0.0f};
        std::uint64_t lastUsed = 0;
        TextLayout layout;

        bool Matches(const Text& label, glm::vec2 rectSize) const;
    };

    std::unordered_map<const Text*, Entry> m_Entries;
    std::uint64_t m_Frame = 0;
};

}  // namespace Platform
