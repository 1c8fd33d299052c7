/*
 * Collects the problems a record finds in itself and words their reasons. The range and sign tests
 * all end in Fail, which appends without looking for duplicates, so a member can appear more than
 * once and problems keep the order in which they were found.
 */
#include "data/remote/RemoteRecordCheck.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace Korvel::Data::Remote {

namespace {

// The %g format keeps reasons short: 0.5 reads as 0.5, where std::to_string would give 0.500000.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void RemoteRecordCheck::Fail(std::string_view member, std::string reason) {
    m_Problems.push_back({std::string(member), std::move(reason)});
}

void RemoteRecordCheck::AtLeast(std::string_view member, long long value, long long minimum) {
    // The largest long long stands for no upper bound, and InRange words its reason accordingly.
    InRange(member, value, minimum, std::numeric_limits<long long>::max());
}

void RemoteRecordCheck::InRange(std::string_view member, long long value, long long minimum, long long maximum) {
    if (value >= minimum && value <= maximum) {
        return;
    }
    // A value of 0 with a minimum of 1 and no upper bound reads "is 0; it must be at least 1".
    const std::string bounds = maximum == std::numeric_limits<long long>::max()
                                   ? "at least " + std::to_string(minimum)
                                   : "from " + std::to_string(minimum) + " to " + std::to_string(maximum);
    Fail(member, "is " + std::to_string(value) + "; it must be " + bounds);
}

void RemoteRecordCheck::NotNegative(std::string_view member, float value, std::string_view what) {
    // Tested first because NaN is not below zero and would slip through the second test.
    if (!std::isfinite(value)) {
        Fail(member, "is " + Number(value) + "; " + std::string(what) + " must be a finite number");
    } else if (value < 0.0f) {
        Fail(member, "is " + Number(value) + "; " + std::string(what) + " cannot be negative");
    }
}

}  // namespace Korvel::Data::Remote
