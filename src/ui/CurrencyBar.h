#pragma once

#include <cstdint>
#include <optional>

#include "data/GameSettings.h"
#include "data/PlayerDataType.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// The money counter: the shown number runs toward the player's money instead of jumping to it.
class CurrencyBar : public Platform::Component {
public:
    Platform::Ref<Platform::Text> m_CurrencyText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;  // reset when the bar goes inactive
    Data::PlayerDataType m_DataType = Data::PlayerDataType::PersistentData;
    float m_IncreaseSpeed = 5.0f;  // the share of the remaining way covered per second
    bool m_AutoUpdate = true;

    void StartUpdate() { m_AutoUpdate = true; }
    void StopUpdate() { m_AutoUpdate = false; }
    // _lerp: one frame's step toward the money; otherwise straight to it.
    void UpdateCurrency(bool _lerp);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    float Currency = 0.0f;  // the number shown, before truncation
    // What the text was last written from: formatting is the bar's cost, and the number rests
    // most of the time.
    std::optional<std::int64_t> m_ShownNumber;
    Data::GameSettings::Notation m_ShownNotation = Data::GameSettings::Notation::Short;
    std::optional<float> m_FullFontSize;  // the label's authored size, before a long amount shrinks it
};

}  // namespace Korvel::UI
