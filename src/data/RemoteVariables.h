#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/RemoteOutPut.h"
#include "core/SingletonScriptableObject.h"
#include "data/remote/IncrementalData.h"
#include "data/remote/LevelOrderData.h"
#include "data/remote/Parameters.h"
#include "data/remote/PrestigeData.h"
#include "data/remote/TimeAwayData.h"

namespace Korvel::Data {

// All tuning of the game: the authored values of the asset are the local defaults, and at
// start-up each record is exchanged for the remote-configuration store's text under its key.
// Consumers read the live records through Instance() on every access and keep no copy.
class RemoteVariables : public Core::SingletonScriptableObject<RemoteVariables> {
public:
    static constexpr std::string_view ParametersKey = "Parameters";
    static constexpr std::string_view IncrementalKey = "Incremental";
    static constexpr std::string_view LevelOrderKey = "LevelOrder";
    static constexpr std::string_view TimeAwayKey = "TimeAway";
    static constexpr std::string_view PrestigeKey = "Prestige";

    bool m_IsReady = false;
    Remote::Parameters m_Parameters;
    Remote::IncrementalData m_IncrementalData;
    Remote::LevelOrderData m_LevelOrderData;
    Remote::TimeAwayData m_TimeAwayData;
    Remote::PrestigeData m_PrestigeData;
    std::vector<Core::RemoteOutPut> m_OutPuts;  // the last text taken for each key
    bool m_UseRemote = false;                         // authoring switch; the store is always asked

    // One tuning parameter as it stands now; `fallback` when the asset is not loaded.
    template <class T>
    static T Parameter(T Remote::Parameters::*member, T fallback = T{}) {
        const RemoteVariables* remote = Instance();
        return remote != nullptr ? remote->m_Parameters.*member : fallback;
    }

    void Initialize();
    // Takes the records from the store, each with its current text as the fallback.
    void JsonToData();
    // Refreshes m_OutPuts from the store without touching the records.
    void DataToJson();

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    // What the asset authors; the ready flag is the run's.
    template <class V>
    void Fields(V& v) {
        v("m_Parameters", m_Parameters);
        v("m_IncrementalData", m_IncrementalData);
        v("m_LevelOrderData", m_LevelOrderData);
        v("m_TimeAwayData", m_TimeAwayData);
        v("m_PrestigeData", m_PrestigeData);
        v("m_OutPuts", m_OutPuts);
        v("m_UseRemote", m_UseRemote);
    }

private:
    struct Fallbacks {
        std::string parameters;
        std::string incremental;
        std::string levelOrder;
        std::string timeAway;
        std::string prestige;
    };
    Fallbacks TakeOutputs();
    template <class R>
    R ReadRecord(std::string_view key, const std::string& fallback) const;

    void SetOutput(std::string_view _key, std::string _json);
    std::string GetOutPut(std::string_view _key) const;
    bool HasOutPut(std::string_view _key) const;
};

}  // namespace Korvel::Data
