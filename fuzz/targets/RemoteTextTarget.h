#pragma once

#include <string>
#include <string_view>

#include "data/RemoteVariables.h"
#include "targets/FuzzEngine.h"
#include "targets/Invariants.h"

namespace Fuzz {

// The bytes as the remote-configuration store's text for a key, read into each of the three
// tuning records with the authored record's text as the fallback, as the game does at start-up.
// Whatever the text held, each record read:
// - writes and reads back to the same text;
// - passes its own check, except for members the text lacks (they keep the new-record default);
// - is the authored record itself when the text is no JSON object.
class RemoteTextTarget {
public:
    static constexpr std::string_view kKeys[] = {Korvel::Data::RemoteVariables::ParametersKey,
                                                 Korvel::Data::RemoteVariables::IncrementalKey,
                                                 Korvel::Data::RemoteVariables::LevelOrderKey};

    RemoteTextTarget();

    Invariants Run(std::string_view text) const;
    // The same for the one record that `key` names ("Parameters", "Incremental", "LevelOrder").
    void CheckKey(std::string_view key, std::string_view text, Invariants& invariants) const;
    // The authored record's text for `key`: what the store is asked with as the default.
    const std::string& Fallback(std::string_view key) const;

private:
    FuzzEngine m_Engine;
    std::string m_Parameters;
    std::string m_Incremental;
    std::string m_LevelOrder;
};

}  // namespace Fuzz
