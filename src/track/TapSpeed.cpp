/*
 * Holds one current tapper: a later Register replaces it, and Unregister ignores a tapper that is
 * no longer current.
 */
#include "track/TapSpeed.h"

namespace Korvel::Track {

TapSpeed* TapSpeed::s_Current = nullptr;

TapSpeed* TapSpeed::Current() { return s_Current; }

void TapSpeed::Register(TapSpeed* _tapper) { s_Current = _tapper; }

void TapSpeed::Unregister(const TapSpeed* _tapper) {
    if (s_Current == _tapper) {
        s_Current = nullptr;
    }
}

}  // namespace Korvel::Track
