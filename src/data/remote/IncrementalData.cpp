/*
 * Vets the upgrade property list of a remote record. The list's length is tested first, then its
 * properties in order, each through a helper that returns the reason as text. The first fault ends
 * the check, because m_List is reported and replaced as a whole and one reason is enough for that.
 */
#include "data/remote/IncrementalData.h"

#include <cmath>
#include <string>

#include "data/remote/RemoteRecordCheck.h"

namespace Korvel::Data::Remote {

namespace {

// Why a property cannot be played with, or empty when it can.
std::string PropertyProblem(const Economy::IncrementalProperty& property) {
    // Signed on purpose: compared with an unsigned size, a negative index would convert to a huge
    // number.
    const auto levels = static_cast<long long>(property.m_Values.size());
    if (levels == 0) {
        return "has no levels in m_Values";
    }
    // With 5 levels, indices 0 to 4 pass and 5 is refused.
    if (property.m_CurrentValueIndex < 0 || property.m_CurrentValueIndex >= levels) {
        return "has m_CurrentValueIndex " + std::to_string(property.m_CurrentValueIndex) + " outside its " +
               std::to_string(levels) + " levels";
    }
    for (std::size_t level = 0; level < property.m_Values.size(); ++level) {
        const Economy::IncrementalValue& value = property.m_Values[level];
        if (value.m_Cost < 0) {
            return "has a negative m_Cost at level index " + std::to_string(level);
        }
        // A level's value counts gates and coins and multiplies money: never below zero.
        if (!(value.m_Value >= 0.0f) || !std::isfinite(value.m_Value)) {
            // The negated comparison also catches NaN, which compares false with everything;
            // positive infinity passes it and is caught by isfinite.
            return "has an m_Value that is negative or not a finite number at level index " + std::to_string(level);
        }
    }
    return {};
}

}  // namespace

void IncrementalData::Check(RemoteRecordCheck& check) const {
    if (m_List.size() < kMinimumPropertyCount) {
        check.Fail("m_List", "holds " + std::to_string(m_List.size()) + " properties; it needs at least " +
                                 std::to_string(kMinimumPropertyCount) + " (add coin, merge, income, in that order)");
        return;
    }
    for (std::size_t index = 0; index < m_List.size(); ++index) {
        if (std::string problem = PropertyProblem(m_List[index]); !problem.empty()) {
            check.Fail("m_List", "property " + std::to_string(index) + " ('" + m_List[index].m_Id + "') " + problem);
            return;
        }
    }
}

}  // namespace Korvel::Data::Remote
