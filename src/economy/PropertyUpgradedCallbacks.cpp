/*
 * Keeps the subscriptions in one list, in the order they were added, and calls them from a copy of
 * it. Each entry carries a key beside its callable, since two std::function objects cannot be
 * compared; removal looks for an equal key from the newest entry back.
 */
#include "economy/PropertyUpgradedCallbacks.h"

#include <algorithm>

namespace Korvel::Economy {

void PropertyUpgradedCallbacks::Add(const void* _identity, Callback _callback) {
    m_Entries.push_back({std::make_shared<IdentityKey>(_identity), std::move(_callback), {}, false});
}

void PropertyUpgradedCallbacks::Remove(const void* _identity) { RemoveLast(IdentityKey(_identity)); }

void PropertyUpgradedCallbacks::RemoveLast(const Key& key) {
    const auto found =
        std::find_if(m_Entries.rbegin(), m_Entries.rend(), [&key](const Entry& entry) { return entry.key->Same(key); });
    if (found != m_Entries.rend()) {
        // base() of a reverse iterator points one past its element, so the iterator is advanced
        // first: for a match at index 1, found.base() is index 2 and std::next(found).base() is
        // index 1.
        m_Entries.erase(std::next(found).base());
    }
}

void PropertyUpgradedCallbacks::Invoke(const std::string& _propertyId, const IncrementalValue& _value) const {
    if (m_Entries.empty()) {
        return;
    }
    const std::vector<Entry> entries = m_Entries;  // a subscriber may add or remove itself meanwhile
    for (const Entry& entry : entries) {
        // Tested right before each call, so an object destroyed by an earlier subscriber in this
        // same pass is skipped too.
        if (entry.guarded && entry.life.expired()) {
            continue;
        }
        entry.callback(_propertyId, _value);
    }
}

}  // namespace Korvel::Economy
