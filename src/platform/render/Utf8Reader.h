#pragma once

#include <cstddef>
#include <string_view>

namespace Platform {

// Reads a UTF-8 text one character at a time. Labels show remote tuning, logs and translations,
// so a broken sequence (a stray byte, a cut-off or overlong sequence, a surrogate) reads as one
// U+FFFD and the reader goes on with the next byte; it never reads past the end.
class Utf8Reader {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    explicit Utf8Reader(std::string_view text) : m_Text(text) {}

    bool AtEnd() const { return m_Position >= m_Text.size(); }
    // The next character; call only while not AtEnd.
    char32_t Next();

private:
    char32_t Replace();

    std::string_view m_Text;
    std::size_t m_Position = 0;
};

}  // namespace Platform
