#pragma once

#include <memory>

namespace Platform {
class AudioClip;
}

namespace Content {

// The hum of a coin rolling along the spiral: a soft, low, quiet loop that joins its end to its
// start without a click. Made once and shared by every coin.
std::shared_ptr<const Platform::AudioClip> RidingSound();

}  // namespace Content
