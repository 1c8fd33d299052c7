#pragma once

namespace Platform {

// The size of the screen (or window) in pixels and its density, as the game reads them.
class Screen {
public:
    Screen(int width, int height, float dpi) : m_Width(width), m_Height(height), m_Dpi(dpi) {}

    static int Width();
    static int Height();
    static float Dpi();
    // The host calls these when the window is made or resized.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

private:
    int m_Width;
    int m_Height;
    float m_Dpi;
};

}  // namespace Platform
