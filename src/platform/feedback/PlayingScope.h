#pragma once

namespace Platform {

// Lives in a routine's frame and counts that routine as running for exactly as long as the frame
// exists, so a routine ended by a stop, or by its object going inactive, stops counting too.
class PlayingScope {
public:
    explicit PlayingScope(int& running) : m_Running(running) { ++m_Running; }
    ~PlayingScope() { --m_Running; }
    PlayingScope(const PlayingScope&) = delete;
    PlayingScope& operator=(const PlayingScope&) = delete;

private:
    int& m_Running;
};

}  // namespace Platform
