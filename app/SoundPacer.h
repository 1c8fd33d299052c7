#pragma once

#include <optional>

#include "app/WallClock.h"

namespace Platform {
class Engine;
}

// Holds a drawn script's frames to the sound output's own clock, so that what the output plays
// keeps the game's time: a sound the game starts a second after another is heard a second after
// it, as a player would hear them, and a recording of the output (OpenAL Soft's wave writer) can
// be read against the game's moments. The first frame sets where the game's time stands on the
// output's clock; a frame that comes late waits for nothing. Without a sound output, or one
// that keeps no clock, frames are not held.
class SoundPacer {
public:
    explicit SoundPacer(Platform::Engine& engine) : m_Engine(engine) {}

    // After each frame: waits until the output has played up to the game's time.
    void Wait();

private:
    Platform::Engine& m_Engine;
    WallClock m_Wall;
    std::optional<double> m_Offset;  // the output's clock minus the game's time
};
