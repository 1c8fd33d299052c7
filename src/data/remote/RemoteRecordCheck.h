#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Data::Remote {

// What a remote record's own check found: the top-level members whose values would break play
// later, each with a reason a tuner can act on. A remote text holds what it holds; only these
// members go back to the authored values.
class RemoteRecordCheck {
public:
    struct Problem {
        std::string member;
        std::string reason;
    };

    void Fail(std::string_view member, std::string reason);
    void AtLeast(std::string_view member, long long value, long long minimum);
    void InRange(std::string_view member, long long value, long long minimum, long long maximum);
    // `what` names the kind of number for the reason ("a time or speed", "a multiplier"): a
    // negative one would run time backwards or take money where it should give it.
    void NotNegative(std::string_view member, float value, std::string_view what = "a time or speed");

    const std::vector<Problem>& Problems() const { return m_Problems; }

private:
    std::vector<Problem> m_Problems;
};

}  // namespace Korvel::Data::Remote
