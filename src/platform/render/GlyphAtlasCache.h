#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/render/GlyphAtlas.h"

namespace Platform {

// The UI's glyph atlas kept in a file once baked, so that a start reads it (a millisecond or so)
// instead of baking every distance field again (most of a start's time). The file records the
// fingerprint of what the bake depended on (the font's bytes, the character set, the sizes): a
// new font, another character set or a file from another version is baked anew and rewritten.
// The file is only a copy of what the game can make itself, so one that is torn, hand-edited or
// unreadable is baked over, never trusted beyond its checks.
class GlyphAtlasCache {
public:
    // A folder for the game's caches: $XDG_CACHE_HOME/spiralmint, else ~/.cache/spiralmint; none
    // where neither variable names a folder.
    static std::optional<std::filesystem::path> DefaultFolder();

    // `file` empty: no cache, every start bakes.
    explicit GlyphAtlasCache(std::filesystem::path file) : m_File(std::move(file)) {}

    // The atlas of the font in `fontFile`: from the cache when it matches, else baked (and kept
    // for the next start; a cache that cannot be written is one info line). None, with `error`
    // saying why, when the font cannot be read or baked.
    std::optional<GlyphAtlas> Load(const std::filesystem::path& fontFile, std::string& error) const;

    // The file's bytes for `atlas` baked with `fingerprint`, and back: none for bytes that are
    // not a whole atlas of that fingerprint.
    static std::string Serialise(const GlyphAtlas& atlas, std::uint64_t fingerprint);
    static std::optional<GlyphAtlas> Parse(std::string_view bytes, std::uint64_t fingerprint);

private:
    std::filesystem::path m_File;
};

}  // namespace Platform
