#pragma once

#include "platform/loop/Engine.h"

namespace Fuzz {

// The game's engine as its hosts start it, with the authored content registered, and a log that
// stays silent: the loaders warn about nearly every fuzzed input.
class FuzzEngine {
public:
    FuzzEngine();

    FuzzEngine(const FuzzEngine&) = delete;
    FuzzEngine& operator=(const FuzzEngine&) = delete;

    Platform::Engine& Get() { return m_Engine; }

private:
    Platform::Engine m_Engine;
};

}  // namespace Fuzz
