#pragma once

#include <string_view>

#include "core/EventParams.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// "Level N" for the level being played, written each time the bar becomes active and at each
// level's start: the bar stays up on the HUD while levels complete one after another.
class LevelBar : public Platform::Component {
public:
    static constexpr std::string_view kLevelStartEvent = "LevelSetupStart";

    Platform::Ref<Platform::Text> m_LevelText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelStart(const Core::EventParams& _params);
    void ShowLevel();
};

}  // namespace Korvel::UI
