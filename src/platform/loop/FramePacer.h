#pragma once

namespace Platform {

class RealClock;

// Paces a host's frames on the real clock and measures what each frame steps the game by.
// - The rate is the game's asked rate (Application::TargetFrameRate), brought into a range a
//   phone can show, and at most kBatteryFrameRate while the player saves battery.
// - Frames are due at a steady period from the first: a frame that ends early waits for its due
//   time; a late one starts the next at once; one more than a frame late starts the count anew,
//   so a stall is not made up by a burst of unpaced frames.
// - A step is at most kLongestStep, and the time spent paused (the game in the background) is no
//   step at all, so however long the player was away, the game resumes where it stood.
class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;
    static constexpr int kBatteryFrameRate = 30;
    static constexpr int kLeastFrameRate = 15;
    static constexpr int kMostFrameRate = 240;
    static constexpr float kLongestStep = 0.1f;

    // `asked` of zero or below asks nothing (the default rate).
    static int FrameRate(int asked, bool batteryMode);

    explicit FramePacer(RealClock& clock);

    // Seconds from the previous frame's start to this one's, at most kLongestStep.
    float BeginFrame();
    // Waits until the next frame is due at `fps` frames a second.
    void WaitForNextFrame(int fps);
    // The game comes back from a pause: the next step counts from now.
    void Resume();

private:
    RealClock& m_Clock;
    double m_FrameStart;
    double m_Due;  // when the frame now running was due to start
};

}  // namespace Platform
