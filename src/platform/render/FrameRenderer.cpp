/*
 * Draws each frame in two passes, the scene and then the UI, and skips a pass that could not be
 * made. The constructor finds the font file, loads its atlas through the cache and hands the
 * result, which may be none, to the UI renderer, so a font failure is logged and does not stop
 * construction.
 */
#include "platform/render/FrameRenderer.h"

#include <optional>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/FontLookup.h"
#include "platform/render/GlyphAtlasCache.h"
#include "platform/render/ScenePass.h"
#include "platform/render/UiRenderer.h"

namespace Platform {

namespace {

// With no folders to search this gives "DejaVuSans-Bold.ttf or DejaVuSans.ttf in no folder".
std::string DescribeSearch(const FontLookup& fonts) {
    std::string names;
    for (const std::string_view name : FrameRenderer::kFontFiles) {
        names += (names.empty() ? "" : " or ") + std::string(name);
    }
    std::string folders;
    for (const std::filesystem::path& folder : fonts.GetFolders()) {
        folders += (folders.empty() ? "" : ", ") + folder.string();
    }
    return names + " in " + (folders.empty() ? "no folder" : folders);
}

// Either failure, no file or no atlas from it, is logged here and comes back as none; the caller
// adds no message.
std::optional<GlyphAtlas> LoadFont(const FontLookup& fonts, const GlyphAtlasCache& cache) {
    const std::optional<std::filesystem::path> file = fonts.Find(FrameRenderer::kFontFiles);
    if (!file) {
        Log::Error("no UI font found: looked for " + DescribeSearch(fonts) +
                   "; install fonts-dejavu-core (./scripts/setup) or put the font into content/fonts. "
                   "Labels are not drawn.");
        return std::nullopt;
    }
    std::string error;
    std::optional<GlyphAtlas> atlas = cache.Load(*file, error);
    if (!atlas) {
        Log::Error("the UI font could not be loaded: " + error +
                   "; reinstall fonts-dejavu-core or replace the file. Labels are not drawn.");
    }
    return atlas;
}

}  // namespace

FrameRenderer::FrameRenderer(const FontLookup& fonts, const std::filesystem::path& glyphCacheFile)
    : m_Scene(ScenePass::Create()), m_Ui(UiRenderer::Create(LoadFont(fonts, GlyphAtlasCache(glyphCacheFile)))) {}

// Defined here because destroying the unique_ptr members needs the complete ScenePass and
// UiRenderer, which the header only forward-declares.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(glm::ivec2 drawableSize) {
    if (m_Scene) {
        m_Scene->Draw(drawableSize);
    }
    if (m_Ui) {
        m_Ui->Draw(drawableSize);
    }
}

}  // namespace Platform
