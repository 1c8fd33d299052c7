#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "track/TrackListener.h"
#include "ui/CoreButton.h"

namespace Korvel::UI {

class CoinSec;
class GameScreen;

// The game screen's side of the track: what the shown track announces sets the screen's rate
// labels, boost panels and countdowns, and the merge, upgrade and map buttons; the boost
// buttons' clicks go to the track shown.
class HudBinding final : public Track::TrackListener {
public:
    // The add-coin button's word while a coin bought could never get onto the spiral.
    static constexpr const char* kSpiralFullLabel = "SPIRAL FULL";

    explicit HudBinding(GameScreen& _screen);

    void TrackShown(Track::PlatformController& _track, bool _shown) override;
    void RateChanged(std::int32_t _mapIndex, float _rate) override;
    void MergeChecked(bool _found, bool _missedFirst) override;
    void MergeLevelReached(std::int32_t _level) override;
    void BoostStarted(Track::BoostKind _kind) override;
    void BoostCountdown(Track::BoostKind _kind, float _remaining) override;
    void BoostEnded(Track::BoostKind _kind) override;
    void BoostCoolingDown(Track::BoostKind _kind, float _cooldown) override;
    void MapChangeAllowed(bool _allowed) override;
    void CoinRoom(CoinRoomState _state) override;
    void GateRoom(bool _room) override;
    void GatePaid() override;
    void TapperShown(Track::PlayerController& _tapper, bool _shown) override;
    void TapHint(bool _shown) override;
    void MapsShown(Track::MapManager& _maps, bool _shown) override;
    void RateLabelUnlocked(std::int32_t _mapIndex) override;
    void MapBought() override;
    void MapChanged() override;
    void MapButtonsChecked(bool _backShown, bool _onShown, bool _onLocked) override;
    void OldMapsChecked(double _bonus, bool _worthGoingBack, bool _worthGoingOn) override;
    // The upgrades' bonus on all income as the HUD words it: "MASTERY +15%"; empty while there is none.
    static std::string MasteryText(double _bonus);
    // The same bonus as a share: "+15%"; empty while there is none.
    static std::string MasteryPercent(double _bonus);
    // The start overs' multiplier as the HUD words it: "LIFETIME x2.52"; empty before the first.
    static std::string LifetimeText(double _multiplier);

    // The screen's button that buys a boost of `_kind`.
    UI::CoreButton* BoostButton(Track::BoostKind _kind) const;

private:
    struct BoostParts {
        Platform::Ref<UI::CoreButton> GameScreen::*button;
        Platform::Ref<Platform::GameObject> GameScreen::*panel;
        Platform::Ref<Platform::Text> GameScreen::*countdown;
        Platform::Ref<Platform::Text> GameScreen::*label;
    };
    static const BoostParts kBoostParts[Track::kBoostKindCount];
    // The click listeners a shown track's boost buttons hold for it.
    struct Wired {
        const Track::PlatformController* track;
        std::array<int, Track::kBoostKindCount> listeners;
    };

    const BoostParts& PartsOf(Track::BoostKind _kind) const;
    CoinSec* RateLabel(std::int32_t _mapIndex) const;
    void Wire(Track::PlatformController& _track);
    void Unwire(const Track::PlatformController& _track);
    void StackUnderRates() const;

    GameScreen& m_Screen;
    std::vector<Wired> m_Wired;
    int m_FingerEnterListener = 0;
    int m_FingerOverListener = 0;
    int m_NextListener = 0;
    int m_PreviousListener = 0;
};

}  // namespace Korvel::UI
