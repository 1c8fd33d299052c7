/*
 * Exchanges five tuning records for the texts a remote-configuration store holds under their keys.
 * TakeOutputs writes each current record as JSON, offers it to the store as the fallback and puts
 * the answer into the m_OutPuts entry of that key; ReadRecord then turns the entry back into a
 * record. No entry is ever added here, so the asset has to be loaded before Initialize for the
 * remote texts to have a place. m_IsReady is false from Initialize until all five records are
 * read.
 */
#include "data/RemoteVariables.h"

#include <algorithm>

#include "core/AssetFields.h"
#include "core/Logger.h"
#include "data/remote/RemoteRecordReader.h"
#include "platform/json/Json.h"
#include "platform/services/RemoteConfigService.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "RemoteVariables";

// The first entry for a key wins; later entries of the same key are never read or written.
template <class List>
auto FirstOutPut(List& outputs, std::string_view key) {
    // The list type is a template parameter so that SetOutput gets an iterator it can write
    // through and the const methods a read-only one.
    return std::find_if(outputs.begin(), outputs.end(), [&](const Core::RemoteOutPut& output) { return output.m_Key == key; });
}

}  // namespace

void RemoteVariables::Initialize() {
    m_IsReady = false;
    JsonToData();
}

void RemoteVariables::JsonToData() {
    // The fallbacks are texts made before any record is replaced, so each record can fall back to
    // its own values from before the exchange.
    const Fallbacks fallbacks = TakeOutputs();
    m_Parameters = ReadRecord<Remote::Parameters>(ParametersKey, fallbacks.parameters);
    m_IncrementalData = ReadRecord<Remote::IncrementalData>(IncrementalKey, fallbacks.incremental);
    m_LevelOrderData = ReadRecord<Remote::LevelOrderData>(LevelOrderKey, fallbacks.levelOrder);
    m_TimeAwayData = ReadRecord<Remote::TimeAwayData>(TimeAwayKey, fallbacks.timeAway);
    m_PrestigeData = ReadRecord<Remote::PrestigeData>(PrestigeKey, fallbacks.prestige);
    m_IsReady = true;
}

void RemoteVariables::DataToJson() { TakeOutputs(); }

RemoteVariables::Fallbacks RemoteVariables::TakeOutputs() {
    Platform::IRemoteConfigStore& store = Platform::RemoteConfigService::Instance();
    // The texts must follow the order of the members of Fallbacks: all are strings, so a swapped
    // pair would compile and hand one record the text of another.
    Fallbacks fallbacks{Platform::Json::Write(m_Parameters), Platform::Json::Write(m_IncrementalData),
                        Platform::Json::Write(m_LevelOrderData), Platform::Json::Write(m_TimeAwayData),
                        Platform::Json::Write(m_PrestigeData)};
    SetOutput(ParametersKey, store.Get(ParametersKey, fallbacks.parameters));
    SetOutput(IncrementalKey, store.Get(IncrementalKey, fallbacks.incremental));
    SetOutput(LevelOrderKey, store.Get(LevelOrderKey, fallbacks.levelOrder));
    SetOutput(TimeAwayKey, store.Get(TimeAwayKey, fallbacks.timeAway));
    SetOutput(PrestigeKey, store.Get(PrestigeKey, fallbacks.prestige));
    return fallbacks;
}

template <class R>
R RemoteVariables::ReadRecord(std::string_view key, const std::string& fallback) const {
    if (!HasOutPut(key)) {
        // Without its entry the store's text has nowhere to go; the record stays as it is.
        Core::Logger::LogWarning(kTag, "the asset has no m_OutPuts entry for '" + std::string(key) +
                                           "', so its remote text is dropped; add {\"m_Key\":\"" + std::string(key) +
                                           "\",\"m_OutPut\":\"\"} to RemoteVariables.json");
        // The fallback serves as both the text and its own fallback, so the record is rebuilt from
        // its own JSON.
        return Remote::RemoteRecordReader(key).Read<R>(fallback, fallback);
    }
    return Remote::RemoteRecordReader(key).Read<R>(GetOutPut(key), fallback);
}

void RemoteVariables::Load(const nlohmann::json& data, Platform::AssetRegistry&) { Core::ReadAssetFields(data, *this); }

void RemoteVariables::SetOutput(std::string_view _key, std::string _json) {
    // A key without an entry drops the text silently here; ReadRecord gives the warning.
    if (const auto entry = FirstOutPut(m_OutPuts, _key); entry != m_OutPuts.end()) {
        entry->m_OutPut = std::move(_json);
    }
}

// A missing entry and an entry with an empty text give the same result, which is why ReadRecord
// asks HasOutPut first.
std::string RemoteVariables::GetOutPut(std::string_view _key) const {
    const auto entry = FirstOutPut(m_OutPuts, _key);
    return entry != m_OutPuts.end() ? entry->m_OutPut : std::string();
}

bool RemoteVariables::HasOutPut(std::string_view _key) const { return FirstOutPut(m_OutPuts, _key) != m_OutPuts.end(); }

}  // namespace Korvel::Data
