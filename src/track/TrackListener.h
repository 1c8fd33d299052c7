#pragma once

#include <cstdint>

#include "track/BoostKind.h"

namespace Korvel::Track {

class MapManager;
class PlatformController;
class PlayerController;

// What the tracks and the maps announce to whoever shows them (the game screen's HUD): they are
// models and never write a widget. There is one listener at a time, the one the shown screen registers;
// with none, nothing is shown and the track plays on without a HUD, as headless tests do.
class TrackListener {
public:
    virtual ~TrackListener() = default;

    static TrackListener* Current();
    static void Listen(TrackListener* _listener);
    // Only the listener registered stops the announcements.
    static void StopListening(const TrackListener* _listener);

    // The track's map is shown or left; boosts bought while it is shown run on it.
    virtual void TrackShown(PlatformController& _track, bool _shown) = 0;
    // A map's income rate, to show.
    virtual void RateChanged(std::int32_t _mapIndex, float _rate) = 0;
    // Whether three coins of a level are picked for a merge, and whether levels before that one
    // (or all, when none was found) were looked at in vain.
    virtual void MergeChecked(bool _found, bool _missedFirst) = 0;
    // A merge is making a coin of the map's next level to unlock.
    virtual void MergeLevelReached(std::int32_t _level) = 0;
    virtual void BoostStarted(BoostKind _kind) = 0;
    virtual void BoostCountdown(BoostKind _kind, float _remaining) = 0;
    virtual void BoostEnded(BoostKind _kind) = 0;
    // The boost can be bought again after `_cooldown` seconds, whatever map is shown by then.
    virtual void BoostCoolingDown(BoostKind _kind, float _cooldown) = 0;
    // No map change while a boost runs or a merge is under way.
    virtual void MapChangeAllowed(bool _allowed) = 0;
    // Whether the track has room for another coin, and for another gate. A coin is not sold at the
    // map's limit, nor while it could never get onto the spiral to earn.
    enum class CoinRoomState { Room, MapFull, SpiralFull };
    virtual void CoinRoom(CoinRoomState _state) = 0;
    virtual void GateRoom(bool _room) = 0;
    // A gate paid out.
    virtual void GatePaid() = 0;

    // The tap controller comes on or goes; the play field's touches go to it while it is on.
    virtual void TapperShown(PlayerController& _tapper, bool _shown) = 0;
    // The hint that shows the player where to tap.
    virtual void TapHint(bool _shown) = 0;

    // The maps come on or go; the map buttons' clicks go to them while they are on.
    virtual void MapsShown(MapManager& _maps, bool _shown) = 0;
    // A map is unlocked: its rate label shows from now on.
    virtual void RateLabelUnlocked(std::int32_t _mapIndex) = 0;
    // Money has bought the next map.
    virtual void MapBought() = 0;
    // Another map is shown: any open offer of the map left is closed.
    virtual void MapChanged() = 0;
    // The way back shows from the second map on; the way on is locked on the last unlocked map
    // and not shown at all on the last map there is.
    virtual void MapButtonsChecked(bool _backShown, bool _onShown, bool _onLocked) = 0;
    // What the unlocked maps' upgrades add to all income (1 for nothing yet), and whether an
    // unlocked map before or after the shown one has something worth buying now.
    virtual void OldMapsChecked(double _bonus, bool _worthGoingBack, bool _worthGoingOn) = 0;

private:
    static TrackListener* s_Current;
};

}  // namespace Korvel::Track
