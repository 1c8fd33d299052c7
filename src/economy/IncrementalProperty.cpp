/*
 * Walks one property through its table of levels and answers lookups in it, with HasLevel as the
 * single bounds test behind every method.
 */
#include "economy/IncrementalProperty.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"

namespace Korvel::Economy {

bool IncrementalProperty::IncrementValue() {
    // Widened to 64 bits before adding, so the largest 32-bit index cannot overflow.
    if (!HasLevel(std::int64_t{m_CurrentValueIndex} + 1)) {
        Core::Logger::Log(m_Id, "Value has reached max value");
        return false;
    }
    ++m_CurrentValueIndex;
    return true;
}

IncrementalValue IncrementalProperty::GetCurrentValue() const { return GetValue(m_CurrentValueIndex); }

std::optional<IncrementalValue> IncrementalProperty::GetNextValue() const {
    const std::int64_t next = std::int64_t{m_CurrentValueIndex} + 1;
    if (!HasLevel(next)) {
        return std::nullopt;
    }
    return m_Values[static_cast<std::size_t>(next)];
}

IncrementalValue IncrementalProperty::GetValue(std::int64_t index) const {
    if (HasLevel(index)) {
        return m_Values[static_cast<std::size_t>(index)];
    }
    const auto levels = static_cast<std::int64_t>(m_Values.size());
    Core::Logger::LogError(m_Id, "level index " + std::to_string(index) + " is outside the " + std::to_string(levels) +
                                     " levels of m_Values; the nearest level is used. Fix the \"Incremental\" table");
    // Must come before the clamp, whose upper bound would be -1 for an empty table. With 4 levels,
    // index 9 answers level 3 and index -1 answers level 0.
    if (levels == 0) {
        return {};
    }
    return m_Values[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, levels - 1))];
}

bool IncrementalProperty::HasLevel(std::int64_t index) const {
    return index >= 0 && index < static_cast<std::int64_t>(m_Values.size());
}

}  // namespace Korvel::Economy
