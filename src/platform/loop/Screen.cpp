/*
 * Reads and sets the size and density held by the running engine's Screen, which starts from the
 * EngineConfig values; without an engine each call throws std::logic_error.
 */
#include "platform/loop/Screen.h"

#include "platform/loop/Engine.h"

namespace Platform {

int Screen::Width() { return Engine::Current().GetScreen().m_Width; }
int Screen::Height() { return Engine::Current().GetScreen().m_Height; }
float Screen::Dpi() { return Engine::Current().GetScreen().m_Dpi; }

void Screen::SetSize(int width, int height) {
    Screen& screen = Engine::Current().GetScreen();
    screen.m_Width = width;
    screen.m_Height = height;
}

void Screen::SetDpi(float dpi) { Engine::Current().GetScreen().m_Dpi = dpi; }

}  // namespace Platform
