#pragma once

#include <algorithm>
#include <vector>

#include "platform/object/Ref.h"

namespace Korvel::UI {

// One-open-at-a-time with memory, as the shop's groups and each group's tabs keep it. Entry is
// ShopTab or ShopGroup: anything with Show(), Hide() and m_IsActive().
template <class Entry>
class ShopSelection {
public:
    using Entries = std::vector<Platform::Ref<Entry>>;

    // Hides every entry, then shows the remembered one, else the first.
    static void Reopen(const Entries& _entries, const Platform::Ref<Entry>& _remembered) {
        for (const Platform::Ref<Entry>& entry : _entries) {
            if (entry) {
                entry->Hide();
            }
        }
        Entry* reopened = _remembered ? _remembered.Get() : (_entries.empty() ? nullptr : _entries.front().Get());
        if (reopened != nullptr) {
            reopened->Show();
        }
    }

    // Hides the remembered entry, shows the chosen one and remembers it. Before anything is
    // remembered, the entry that Reopen showed by default is the one to hide, or the first
    // choice would leave two entries open.
    static void Choose(const Entries& _entries, Platform::Ref<Entry>& _remembered, Entry& _chosen) {
        if (_remembered) {
            _remembered->Hide();
        } else if (Entry* shownByDefault = FirstActive(_entries); shownByDefault != nullptr && shownByDefault != &_chosen) {
            shownByDefault->Hide();
        }
        _chosen.Show();
        _remembered = &_chosen;
    }

    // The first open entry, or none.
    static Entry* FirstActive(const Entries& _entries) {
        const auto found = std::ranges::find_if(_entries, [](const Platform::Ref<Entry>& entry) {
            return entry && entry->m_IsActive();
        });
        return found != _entries.end() ? found->Get() : nullptr;
    }
};

}  // namespace Korvel::UI
