#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/CollisionEmitter.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/ui/CallbackList.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"
#include "ui/Multiplier.h"

namespace Korvel::UI {

// The level-complete reward: an indicator sweeps back and forth over a row of multiplier zones,
// and the player either claims the base reward times the zone last entered by watching a
// rewarded advertisement, or collects the base reward. The zones are 2D triggers that a
// selector moving with the indicator runs into; its contact relay reports each entry, exits are
// not observed, so the selection is that of the zone last entered. The meter only tells its
// listeners the amount; what the amount buys is theirs to decide.
//
// Positions are world positions: on a canvas those are canvas units, since each RectTransform
// writes its placement into its Transform and the canvas stands at the origin, so the sweep ends,
// the indicator and the zones meet in one plane whatever the screen's size.
class ChanceMeter : public Platform::Component {
public:
    Platform::CallbackList<std::int64_t> onRewardClaimed;
    Platform::CallbackList<std::int64_t> onRewardCollected;
    Platform::Ref<Platform::GameObject> m_Container;
    Platform::Ref<Core::CollisionEmitter> m_SelectorCollisionEmitter;
    Platform::Ref<Platform::GameObject> m_Indicator;
    Platform::Ref<Platform::GameObject> m_StartPos;
    Platform::Ref<Platform::GameObject> m_EndPos;
    Platform::Ref<Platform::FeedbackPlayer> m_OnChangeValueFeedback;
    Platform::Ref<UI::CoreButton> m_BtnClaim;
    Platform::Ref<UI::CoreButton> m_BtnCollect;
    Platform::Ref<Platform::Text> m_RewardMultiplierText;
    Platform::Ref<Platform::Text> m_BonusRewardText;
    Platform::Ref<Platform::Text> m_RewardText;
    std::int32_t m_SelectedMultiplyValue = 2;
    std::vector<Multiplier> m_Multipliers;
    bool m_IsWorking = false;
    Platform::AnimationCurve m_IndicatorCurve;  // vertical offset over the sweep parameter
    Platform::RoutineHandle m_IndicatorRoutine;
    std::int64_t m_BaseReward = 0;

    // Read and written through to the live Parameters on every use, so a new remote value takes
    // effect at once; without a RemoteVariables asset they read the authored defaults.
    float m_IndicatorSpeed() const;  // sweep parameter units per second
    void m_IndicatorSpeed(float _speed);
    float m_BtnCollectShowDelay() const;  // seconds
    void m_BtnCollectShowDelay(float _seconds);

    // The build's production type as the meter and its screen read it: a build without a
    // LocalVariables asset counts as shipped.
    static bool IsPrototypeBuild();

    // A run with `_reward` as its base: the collect button hides for m_BtnCollectShowDelay
    // seconds and the sweep starts. The selection keeps the zone of the last run.
    void Setup(std::int64_t _reward);
    void StartMeter(std::int64_t _reward);
    // The sweep ends at its next step; the indicator stays where it is.
    void StopMeter();
    void OnMultiplierChanged(Platform::Collider2D& _collider, Platform::GameObject& _object);
    // Stops the sweep and, once a rewarded advertisement has been watched, hands out the
    // multiplied amount as it stood at the click. The buttons wait while the advertisement runs.
    void OnBtnClickRewardClaim();
    // Stops the sweep and hands out the base amount.
    void OnBtnClickRewardCollect();
    // One reward a run: once one is handed out, both buttons stay locked until the next Setup,
    // so no press plays an advertisement that can pay nothing more.
    bool IsRewardChosen() const { return m_RewardChosen; }

    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Platform::Routine DOAnimateIndicator();
    void PlaceIndicator(float _t) const;
    // The selected multiplier times the base, held within the 64-bit range.
    std::int64_t MultipliedReward() const;
    void SetButtonsInteractable(bool _interactable) const;
    void ChooseReward();

    std::optional<Core::ContactCallbackList<Platform::Collider2D&>::Token> m_SelectorSubscription;
    bool m_RewardChosen = false;
};

}  // namespace Korvel::UI
