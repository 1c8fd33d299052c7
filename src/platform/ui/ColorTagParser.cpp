/*
 * Turns tagged text into coloured runs in three passes: Tokenize cuts it into plain stretches and
 * well-formed tags, MatchPairs marks the tags that have a partner, and Split walks the tokens with
 * a stack of colours. The tokens cover the text without gaps, so an unmatched tag can be put back
 * from its source. They are views into the caller's text; characters are copied only when Append
 * builds the runs.
 */
#include "platform/ui/ColorTagParser.h"

#include <cctype>

namespace Platform {

namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kLongestColor = 9;  // "#RRGGBBAA"

struct Token {
    enum class Kind { Plain, Open, Close };
    Kind kind;
    std::string_view source;
    glm::vec4 color{1.0f};  // of an opening tag
    bool matched = false;   // a tag with a partner; tags without one are plain text
};

int HexDigit(char c) {
    // The character functions are undefined for negative values, which a plain char may hold in
    // UTF-8 text.
    const auto u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) {
        return c - '0';
    }
    return std::isxdigit(u) ? std::tolower(u) - 'a' + 10 : -1;
}

// A tag at the very start of `rest`, if one is there.
std::optional<Token> ReadTag(std::string_view rest) {
    if (rest.starts_with(kClose)) {
        return Token{Token::Kind::Close, rest.substr(0, kClose.size())};
    }
    if (!rest.starts_with(kOpenPrefix)) {
        return std::nullopt;
    }
    // Only a colour's length ahead, so a long text full of stray "<color=" stays linear.
    const std::size_t end = rest.substr(0, kOpenPrefix.size() + kLongestColor + 1).find('>', kOpenPrefix.size());
    // The window is 7 + 9 + 1 = 17 characters, so the '>' after an eight-digit colour, at offset
    // 16, is still found.
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const auto color = ColorTagParser::ParseHexColor(rest.substr(kOpenPrefix.size(), end - kOpenPrefix.size()));
    if (!color) {
        return std::nullopt;
    }
    return Token{Token::Kind::Open, rest.substr(0, end + 1), *color};
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t plainStart = 0;
    const auto endPlain = [&](std::size_t end) {
        if (end > plainStart) {
            tokens.push_back({Token::Kind::Plain, text.substr(plainStart, end - plainStart)});
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<Token> tag = text[i] == '<' ? ReadTag(text.substr(i)) : std::nullopt;
        // Skipping just one character keeps a failed '<' in the plain stretch and still finds a
        // tag starting right after it.
        if (!tag) {
            ++i;
            continue;
        }
        endPlain(i);
        tokens.push_back(*tag);
        i += tag->source.size();
        plainStart = i;
    }
    endPlain(text.size());
    return tokens;
}

void MatchPairs(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Token::Kind::Close && !open.empty()) {
            // A closing tag takes the latest open one. In
            // "<color=#FF0000>a<color=#00FF00>b</color>" the second tag is matched and the first
            // stays text.
            tokens[open.back()].matched = true;
            tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<ColorRun>& runs, std::string_view text, const glm::vec4& color) {
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), color});
    }
}

}  // namespace

std::vector<ColorRun> ColorTagParser::Split(std::string_view text, const glm::vec4& baseColor) {
    std::vector<Token> tokens = Tokenize(text);
    MatchPairs(tokens);
    std::vector<ColorRun> runs;
    // The base colour stays at the bottom: matched tags come in balanced pairs, so back() is valid
    // throughout.
    std::vector<glm::vec4> colors{baseColor};
    for (const Token& token : tokens) {
        if (token.matched && token.kind == Token::Kind::Open) {
            colors.push_back(token.color);
        } else if (token.matched && token.kind == Token::Kind::Close) {
            colors.pop_back();
        } else {
            Append(runs, token.source, colors.back());
        }
    }
    return runs;
}

std::optional<glm::vec4> ColorTagParser::ParseHexColor(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#') {
        return std::nullopt;
    }
    glm::vec4 color{1.0f};
    // Seven characters fill three channels and leave alpha at 1; nine fill all four. "80" becomes
    // 128 / 255, about 0.5.
    for (std::size_t channel = 0; channel * 2 + 1 < hex.size(); ++channel) {
        const int high = HexDigit(hex[channel * 2 + 1]);
        const int low = HexDigit(hex[channel * 2 + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

}  // namespace Platform
