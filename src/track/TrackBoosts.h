#pragma once

#include <functional>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "track/BoostKind.h"

namespace Korvel::Track {

// The three boosts of a track, bought with rewarded advertisements: one routine over a table of
// boost kinds (what each switches, how long it runs and cools down, what it is reported as).
// It switches the track's flags, handed in, and announces the boost to the TrackListener; what
// a boost does on the track beyond its flag comes in as the effects.
class TrackBoosts {
public:
    struct Flags {
        bool& speed;
        bool& income;
        bool& specialCoin;
    };
    struct Effects {
        std::function<void(BoostKind)> begin;  // the kind's own start on the track, before its flag
        std::function<void(BoostKind)> end;    // the kind's own end, after its flag
        std::function<void()> flagsChanged;    // what follows the flags (the rate, the map buttons)
    };

    // The boosts' routines run on `_owner`, and end with it.
    TrackBoosts(Platform::Component& _owner, Flags _flags, Effects _effects);

    bool IsRunning(BoostKind _kind) const;
    // A rewarded advertisement, then the boost and its analytics event; skipped or failed, the
    // boost simply stays on offer.
    void Request(BoostKind _kind);
    // A boost already running is not started again: its end would cut the second one short.
    void Start(BoostKind _kind);

private:
    struct Row;
    static const Row kRows[kBoostKindCount];

    bool& FlagOf(BoostKind _kind) const;
    Platform::Routine Run(const Row& _row);

    Platform::Component& m_Owner;
    Flags m_Flags;
    Effects m_Effects;
};

}  // namespace Korvel::Track
