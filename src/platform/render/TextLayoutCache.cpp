/*
 * Looks layouts up by the label's address and rebuilds one only when a compared value differs. Get
 * stamps the entry with the current frame, and EndFrame drops stale entries before it advances the
 * counter.
 */
#include "platform/render/TextLayoutCache.h"

#include <iterator>

namespace Platform {

bool TextLayoutCache::Entry::Matches(const Text& label, glm::vec2 rectSize) const {
    return text == label.m_Text && color == label.m_Color && tint == label.GetTint() &&
           fontSize == label.m_FontSize && alignment == label.m_Alignment && size == rectSize;
}

const TextLayout& TextLayoutCache::Get(const Text& text, glm::vec2 size, const GlyphAtlas& atlas) {
    Entry& entry = m_Entries[&text];
    entry.lastUsed = m_Frame;
    if (!entry.Matches(text, size)) {
        entry.text = text.m_Text;
        entry.color = text.m_Color;
        entry.tint = text.GetTint();
        entry.fontSize = text.m_FontSize;
        entry.alignment = text.m_Alignment;
        entry.size = size;
        entry.layout.Build(text.GetRuns(), text.m_FontSize, size, text.GetAlignmentFactor(), atlas);
    }
    return entry.layout;
}

void TextLayoutCache::EndFrame() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        // An entry last used in frame 10 goes at the end of frame 130. The key is not
        // dereferenced, so its label may already be destroyed.
        it = m_Frame - it->second.lastUsed >= kKeptFrames ? m_Entries.erase(it) : std::next(it);
    }
    ++m_Frame;
}

}  // namespace Platform
