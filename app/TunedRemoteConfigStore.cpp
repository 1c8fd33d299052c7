/*
 * Wraps another config store and passes each text it returns through the tunings with that key, in
 * list order, while noting what changed, what failed and which tunings were asked for.
 */
#include "app/TunedRemoteConfigStore.h"

// The size comes from the member, since the parameter has been moved from; m_Tunes must therefore
// be declared before m_Asked.
TunedRemoteConfigStore::TunedRemoteConfigStore(std::unique_ptr<Platform::IRemoteConfigStore> store, std::vector<RemoteTuning> tunes)
    : m_Store(std::move(store)), m_Tunes(std::move(tunes)), m_Asked(m_Tunes.size(), false) {}

std::string TunedRemoteConfigStore::Get(std::string_view key, std::string_view defaultValue) const {
    std::string text = m_Store->Get(key, defaultValue);
    for (std::size_t i = 0; i < m_Tunes.size(); ++i) {
        if (m_Tunes[i].Key() != key) {
            continue;
        }
        // A second reading of the texts (the game may take them again) tunes again but reports once.
        RemoteTuning::Applied applied = m_Tunes[i].Apply(text, defaultValue);
        // Only the first reading is reported, but the tuned text is passed on every time, to the
        // next tuning and to the caller.
        if (!m_Asked[i]) {
            (applied.error.empty() ? m_Report.changes : m_Report.errors)
                .push_back(applied.error.empty() ? std::move(applied.change) : applied.error);
        }
        m_Asked[i] = true;
        text = std::move(applied.text);
    }
    return text;
}

// Ask once the game has read its texts, as a tuning not yet used counts as an error. The additions
// go into a copy, so asking again does not repeat them.
TunedRemoteConfigStore::Report TunedRemoteConfigStore::Result() const {
    Report report = m_Report;
    for (std::size_t i = 0; i < m_Tunes.size(); ++i) {
        if (!m_Asked[i]) {
            report.errors.push_back(m_Tunes[i].Path() + " names nothing: the game has no tuning text \"" + m_Tunes[i].Key() +
                                    "\"; the texts are Parameters, Incremental, LevelOrder, TimeAway and Prestige");
        }
    }
    return report;
}
