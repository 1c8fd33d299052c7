#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/MapMastery.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// A mastery step bought in play, told for a moment on the HUD: "MASTERY +35%" over what earned it,
// with a sound and the mastery pill's punch, and the analytics event "mastery". The steps the game
// starts with (a save loaded) and the ones a start over takes away are no news.
class MasteryToast : public Platform::Component {
public:
    static constexpr float kShowSeconds = 2.5f;  // of real time
    static constexpr std::string_view kEvent = "mastery";

    Platform::Ref<Platform::GameObject> m_Panel;
    Platform::Ref<Platform::Text> m_Title;
    Platform::Ref<Platform::Text> m_Detail;
    Platform::Ref<Platform::FeedbackPlayer> m_Feedbacks;

    // The mastery may have changed: `_bonus` is what it stands at now. The first look only learns
    // where the game stands.
    void Checked(double _bonus);
    bool IsShowing() const;
    void Update() override;

    // What earned the step, as the toast words it: "MAP 2 ADD COIN LEVEL 76", or "... MAXED".
    static std::string DetailText(const Economy::MapMastery::Share& _share, std::string_view _propertyId);
    // An upgrade's id as the buttons word it: "AddCoin" reads "ADD COIN".
    static std::string UpgradeWords(std::string_view _propertyId);

private:
    void Show(const std::string& _title, const std::string& _detail);

    std::optional<std::vector<Economy::MapMastery::Share>> m_Seen;
    float m_Left = 0.0f;
};

}  // namespace Korvel::UI
