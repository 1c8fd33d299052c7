#pragma once

#include <memory>

namespace Platform {
class AudioClip;
}

namespace Content {

// The sounds of the game's moments, made once in code and shared. Each is short, starts and ends
// in silence (no click), and peaks below full scale so that several can overlap.
std::shared_ptr<const Platform::AudioClip> ChimeSound();    // a gate pass: two soft bell tones
std::shared_ptr<const Platform::AudioClip> CashSound();     // a purchase: a rattle and a bright ring
std::shared_ptr<const Platform::AudioClip> WhooshSound();   // coins flying to the merge: rising air
std::shared_ptr<const Platform::AudioClip> PopSound();      // a new coin appears: a falling blip
std::shared_ptr<const Platform::AudioClip> ClickSound();    // a button or a tap: a short tick
std::shared_ptr<const Platform::AudioClip> FanfareSound();  // level complete: four rising notes
std::shared_ptr<const Platform::AudioClip> StartOverSound();  // a start over: a sweep up into a held chord
// The background music: a gentle loop of a few seconds whose end joins its start.
std::shared_ptr<const Platform::AudioClip> MusicLoop();

// Puts the sounds above in the AudioClipLibrary, by their names, for the assets that name them.
void RegisterFeedbackSounds();

}  // namespace Content
