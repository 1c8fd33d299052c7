/*
 * Decodes one UTF-8 sequence per call of Next. The lead byte fixes the length and payload, the
 * continuation bytes are folded in, and the finished value is checked last. m_Position moves only
 * once the outcome is known, so each failing check can leave through Replace, which steps over the
 * lead byte alone.
 */
#include "platform/render/Utf8Reader.h"

namespace Platform {

namespace {

struct SequenceForm {
    int length;         // bytes in all
    char32_t lead;      // the lead byte's payload
    char32_t smallest;  // below this the sequence is overlong
};

// The lead byte decides the length; bytes that cannot lead a sequence give none.
bool ReadLead(unsigned char byte, SequenceForm& form) {
    if (byte < 0x80) {
        form = {1, byte, 0};
    } else if ((byte & 0xE0) == 0xC0) {
        form = {2, byte & 0x1Fu, 0x80};
    } else if ((byte & 0xF0) == 0xE0) {
        form = {3, byte & 0x0Fu, 0x800};
    } else if ((byte & 0xF8) == 0xF0) {
        form = {4, byte & 0x07u, 0x10000};
    } else {
        return false;
    }
    return true;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t Utf8Reader::Next() {
    SequenceForm form{};
    if (!ReadLead(static_cast<unsigned char>(m_Text[m_Position]), form)) {
        return Replace();
    }
    // Cannot wrap around, since the caller has checked AtEnd and m_Position is below the size.
    if (m_Text.size() - m_Position < static_cast<std::size_t>(form.length)) {
        return Replace();
    }
    char32_t code = form.lead;
    for (int i = 1; i < form.length; ++i) {
        const auto byte = static_cast<unsigned char>(m_Text[m_Position + static_cast<std::size_t>(i)]);
        if (!IsContinuation(byte)) {
            return Replace();
        }
        // Each continuation byte adds six bits: C3 A9 starts from 3 and gives (3 << 6) | 0x29 =
        // 0xE9.
        code = (code << 6) | (byte & 0x3Fu);
    }
    // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, so it is refused.
    if (code < form.smallest || !IsCharacter(code)) {
        return Replace();
    }
    m_Position += static_cast<std::size_t>(form.length);
    return code;
}

char32_t Utf8Reader::Replace() {
    ++m_Position;
    return kReplacement;
}

}  // namespace Platform
