/*
 * Keeps one current listener: Listen replaces it, and StopListening from one already replaced
 * leaves the newer in place.
 */
#include "track/TrackListener.h"

namespace Korvel::Track {

TrackListener* TrackListener::s_Current = nullptr;

TrackListener* TrackListener::Current() { return s_Current; }

void TrackListener::Listen(TrackListener* _listener) { s_Current = _listener; }

void TrackListener::StopListening(const TrackListener* _listener) {
    if (s_Current == _listener) {
        s_Current = nullptr;
    }
}

}  // namespace Korvel::Track
