/*
 * Puts save values that lie outside their range back to those of a newly constructed record, in
 * place. Repair passes each value with its path and limits to Bound, which tests it, adds a
 * message and resets it. Only the result for the money is kept apart, as Repairs::progress.
 */
#include "data/SaveRecordCheck.h"

#include <cstdio>
#include <limits>
#include <type_traits>

namespace Korvel::Data {

namespace {

template <class T>
std::string Text(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        char text[32];
        // Six significant digits keep the largest float short, as 3.40282e+38, where
        // std::to_string would spell out all its digits.
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    } else {
        return std::to_string(value);
    }
}

// Puts `field` back to `fresh` when it lies outside lowest..highest, with a message; true then.
template <class T>
bool Bound(std::vector<std::string>& messages, const std::string& path, T& field, T lowest, T highest, T fresh) {
    // Asks whether the value is inside, limits included, so a NaN fails the test and is replaced
    // too.
    if (field >= lowest && field <= highest) {
        return false;
    }
    // The message is made before the reset, while the field still holds the bad value: an index of
    // -1 gives "-1 is outside 0 to 1000000".
    messages.push_back(path + ": " + Text(field) + " is outside " + Text(lowest) + " to " + Text(highest));
    field = fresh;
    return true;
}

}  // namespace

SaveRecordCheck::Repairs SaveRecordCheck::Repair(Local::GameData& data) {
    const Local::GameData fresh;
    Repairs repairs;
    std::vector<std::string>& messages = repairs.messages;
    Bound(messages, "m_CurrentLevelIndex", data.m_CurrentLevelIndex, 0, kMostLevelIndex, fresh.m_CurrentLevelIndex);
    Bound(messages, "m_ActiveMapIndex", data.m_ActiveMapIndex, 0, kMostMapIndex, fresh.m_ActiveMapIndex);
    Bound(messages, "m_LastMapIndex", data.m_LastMapIndex, 0, kMostMapIndex, fresh.m_LastMapIndex);
    // The upper limit is the type's own maximum, so only negative money is reset. The braces give
    // the zero the field's type, as Bound deduces one T from all its arguments.
    repairs.progress = Bound(messages, "m_Currencies.m_Coin.m_Value", data.m_Currencies.m_Coin.m_Value, std::int64_t{0},
                             std::numeric_limits<std::int64_t>::max(), fresh.m_Currencies.m_Coin.m_Value);
    const Local::MapData freshMap;
    for (std::size_t map = 0; map < data.m_MapsData.size(); ++map) {
        // The reader already refuses rates that are not finite.
        Bound(messages, "m_MapsData[" + std::to_string(map) + "].m_SecCoinValue", data.m_MapsData[map].m_SecCoinValue,
              0.0f, std::numeric_limits<float>::max(), freshMap.m_SecCoinValue);
    }
    return repairs;
}

}  // namespace Korvel::Data
