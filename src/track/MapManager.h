#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/SingletonComponent.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace Korvel::Data::Local {
struct GameData;
}

namespace Korvel::Track {

class PlatformController;

class MapController;

// The maps in play order: sets the shown one, answers the map buttons, keeps the map-dependent
// buttons of the game screen up to date and pays the maps not shown their stored income once a
// second.
class MapManager : public Core::SingletonComponent<MapManager> {
public:
    std::vector<Platform::Ref<MapController>> m_MapList;
    Platform::Ref<Platform::FeedbackPlayer> m_MapChangeFeedbacks;  // played when the player moves to another map
    // Income per second of all maps, the shown one at half weight.
    float m_AllMapCoinPerSec = 0.0f;

    void SetMap(std::int32_t _mapIndex);
    void NextMap();
    void PreviousMap();
    // The shown map; none when the record names no map of the list.
    MapController* GetMap() const;
    // The track of the map shown now; none before the maps are there.
    static PlatformController* ShownTrack();
    // Pays the maps not shown their stored income once a second of game time.
    Platform::Routine CoinPerSec();

    struct Rates {
        float background = 0.0f;  // the maps not shown, paid each second
        float all = 0.0f;         // every map, the shown one at half weight: m_AllMapCoinPerSec
    };
    // The rates of the save's maps, from their stored incomes; the list of maps bounds them when
    // a map list is given (the running game's), as maps the game does not have earn nothing.
    static Rates RatesOf(const Data::Local::GameData& record, std::size_t mapCount = std::numeric_limits<std::size_t>::max());
    // The income per second of all maps without a tap or a boost, weighed as m_AllMapCoinPerSec:
    // what an absence pays at. A map whose track has not computed a rate in this run counts at
    // its stored rate, the one it earns at in the background.
    float BaseRateOfAllMaps() const;
    // The money map `index` costs to unlock; infinite (never affordable) without a table entry.
    static float CostOfMap(std::int32_t index);

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayMapChangeFeedbacks() const;
    void MapBtnChecker();
    static void KeepUnlockedMapsInReach(Data::Local::GameData& record);
    // The rates of the record's maps (at most `mapCount`), each as `rateOf` gives it by index.
    template <class RateOf>
    static Rates Weigh(const Data::Local::GameData& record, std::size_t mapCount, RateOf rateOf);
    MapController* MapAt(std::int32_t index) const;
    void HideAllMaps() const;
};

}  // namespace Korvel::Track
