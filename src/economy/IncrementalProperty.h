#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/IncrementalValue.h"
#include "platform/math/AnimationCurve.h"

namespace Korvel::Economy {

// An upgradeable quantity with its fixed table of levels, as the "Incremental" remote text
// delivers it. The maximums and curves are the designer's authoring aids: carried, never read.
// The rest of the game relies on a non-empty table with m_CurrentValueIndex inside it.
class IncrementalProperty {
public:
    std::string m_Id;
    std::int32_t m_MaxCost = 0;
    float m_MaxValue = 0.0f;
    Platform::AnimationCurve m_CostCurve;
    Platform::AnimationCurve m_ValueCurve;
    std::int32_t m_CurrentValueIndex = 0;
    std::vector<IncrementalValue> m_Values;

    // Moves to the next level; at the last one it logs "Value has reached max value" and stays.
    bool IncrementValue();
    IncrementalValue GetCurrentValue() const;
    // None at the last level.
    std::optional<IncrementalValue> GetNextValue() const;
    // The level at `index`. An index outside the table is logged as an error and answers the
    // nearest level (a zero level for an empty table), so a bad table never takes the game down.
    IncrementalValue GetValue(std::int64_t index) const;

    template <class V>
    void Fields(V& v) {
        v("m_Id", m_Id);
        v("m_MaxCost", m_MaxCost);
        v("m_MaxValue", m_MaxValue);
        v("m_CostCurve", m_CostCurve);
        v("m_ValueCurve", m_ValueCurve);
        v("m_CurrentValueIndex", m_CurrentValueIndex);
        v("m_Values", m_Values);
    }

private:
    bool HasLevel(std::int64_t index) const;
};

}  // namespace Korvel::Economy
