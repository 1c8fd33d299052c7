#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

namespace Platform {

class FontLookup;
class ScenePass;
class UiRenderer;

// What the game draws each frame, pass by pass, onto a cleared back buffer: the 3D scene through
// the main camera, then the UI over everything.
//
// Needs the window's GL context current while it lives, so headless runs never make one.
class FrameRenderer {
public:
    // The UI font's file names, looked for in this order.
    static constexpr std::string_view kFontFiles[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};

    // Finds and bakes the UI font once, or reads the atlas kept in `glyphCacheFile` from an
    // earlier bake of the same font (empty: bake, keep nothing). Without a font, labels are left
    // out and one error in the log says where the font was looked for and how to get it.
    explicit FrameRenderer(const FontLookup& fonts, const std::filesystem::path& glyphCacheFile = {});
    ~FrameRenderer();

    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Draw(glm::ivec2 drawableSize);

    // None when the scene's or the UI's shader did not build.
    const ScenePass* GetScenePass() const { return m_Scene.get(); }
    const UiRenderer* GetUiRenderer() const { return m_Ui.get(); }

private:
    std::unique_ptr<ScenePass> m_Scene;
    std::unique_ptr<UiRenderer> m_Ui;
};

}  // namespace Platform
