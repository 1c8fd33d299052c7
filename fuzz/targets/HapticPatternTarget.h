#pragma once

#include <string_view>

#include "targets/Invariants.h"

namespace Fuzz {

// The bytes as a haptic pattern file, read both ways the game reads one: as a waveform asset and
// as Apple's pattern text. Whatever the bytes held:
// - a read that fails says why, and one that succeeds says nothing;
// - a waveform read is one the haptics can play: every track it has passes the segment check
//   (as long as the timings, within the limits, strengths from 0 to 1);
// - an Apple pattern read has a finite duration of 0 or more and a peak from 0 to 1.
class HapticPatternTarget {
public:
    Invariants Run(std::string_view text) const;
};

}  // namespace Fuzz
