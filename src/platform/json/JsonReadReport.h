#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// What reading a record from JSON found wrong or absent. Either the whole value was refused (`rejected`:
// it did not parse, or it is not an object; the record was left untouched), or some members did
// not fit and kept their current values. `failedMembers` names the top-level members that hold a
// failure, so a caller can take exactly those from a fallback record.
struct JsonReadReport {
    bool rejected = false;
    std::vector<std::string> messages;
    std::set<std::string, std::less<>> failedMembers;
    // The paths of the record's members that the text does not have ("m_Currencies.m_Coin"): they
    // kept their current values. No failure in itself (Ok() does not look at them), but a reader
    // that needs a whole record can tell one that was filled from defaults.
    std::vector<std::string> missingMembers;

    bool Ok() const { return messages.empty(); }
    bool Failed(std::string_view member) const { return failedMembers.contains(member); }

    void Reject(std::string message) {
        rejected = true;
        messages.push_back(std::move(message));
    }
    void AddMemberFailure(std::string_view topMember, std::string message) {
        failedMembers.emplace(topMember);
        messages.push_back(std::move(message));
    }
};

}  // namespace Platform
