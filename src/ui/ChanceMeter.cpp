/*
 * Runs the reward meter: a routine moves the indicator, trigger contacts pick the multiplier, and
 * a button press ends the run with an amount sent to the listeners. Setup starts a run, and the
 * contacts keep the selected value and the labels current while the sweep goes on. Claim fixes the
 * amount at the click and pays after the advertisement, whereas collect pays the base at once.
 * Both routes pass through ChooseReward, whose flag stops a second payment until Setup clears it.
 * Contacts are heard only between OnEnable and OnDisable.
 */
#include "ui/ChanceMeter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ads/AdsManager.h"
#include "core/LocalVariables.h"
#include "core/Utilities.h"
#include "data/RemoteVariables.h"
#include "platform/loop/Time.h"
#include "platform/object/Transform.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

namespace {

// The tuning a meter reads: the live record, or a new record's values without one.
const Data::Remote::Parameters& Tuning() {
    static const Data::Remote::Parameters defaults;
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? remote->m_Parameters : defaults;
}

// Null without a live record, in which case the setters drop the value; the shared defaults in
// Tuning are constant and stay as they were.
Data::Remote::Parameters* LiveTuning() {
    Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote != nullptr ? &remote->m_Parameters : nullptr;
}

std::string Bonus(std::int32_t _amount) { return "+" + std::to_string(_amount); }

}  // namespace

float ChanceMeter::m_IndicatorSpeed() const { return Tuning().m_ChanceMeterIndicatorSpeed; }

void ChanceMeter::m_IndicatorSpeed(float _speed) {
    if (Data::Remote::Parameters* live = LiveTuning()) {
        live->m_ChanceMeterIndicatorSpeed = _speed;
    }
}

float ChanceMeter::m_BtnCollectShowDelay() const { return Tuning().m_BtnCollectShowDelay; }

void ChanceMeter::m_BtnCollectShowDelay(float _seconds) {
    if (Data::Remote::Parameters* live = LiveTuning()) {
        live->m_BtnCollectShowDelay = _seconds;
    }
}

bool ChanceMeter::IsPrototypeBuild() {
    const Core::LocalVariables* local = Core::LocalVariables::Instance();
    return local != nullptr && local->m_ProductionType == Core::ProductionType::Prototype;
}

void ChanceMeter::Setup(std::int32_t _reward) {
    m_RewardChosen = false;
    SetButtonsInteractable(true);
    if (m_BtnCollect) {
        m_BtnCollect->GetGameObject().SetActive(false);
    }
    SetText(m_RewardText, Bonus(_reward));
    StartMeter(_reward);
    // Cannot be called off: the button comes back even if the meter stopped meanwhile.
    const Platform::Ref<UI::CoreButton> collect = m_BtnCollect;
    // The delay is read once, here, so a tuning change during the wait does not move it. The
    // callback holds the button's reference and not the meter, so it never touches a meter that
    // has gone.
    Core::Utilities::DelayedCall(m_BtnCollectShowDelay(), [collect] {
        if (collect) {
            collect->GetGameObject().SetActive(true);
        }
    });
}

void ChanceMeter::StartMeter(std::int32_t _reward) {
    // Set before the routine starts, because its loop ends as soon as it finds this false.
    m_IsWorking = true;
    m_BaseReward = _reward;
    // One sweep at a time: a second one would drive the indicator at twice the speed.
    StopRoutine(m_IndicatorRoutine);
    m_IndicatorRoutine = StartRoutine(DOAnimateIndicator(), "DOAnimateIndicator");
}

void ChanceMeter::StopMeter() { m_IsWorking = false; }

Platform::Routine ChanceMeter::DOAnimateIndicator() {
    float t = 0.0f;
    bool forward = true;
    while (m_IsWorking) {
        // The direction turns only at or past an end and is kept in between. From 0.98 with a step
        // of 0.05, t reaches 1.03, turns, and is back at 0.98 a frame later.
        if (t >= 1.0f) {
            forward = false;
        } else if (t <= 0.0f) {
            forward = true;
        }
        PlaceIndicator(t);
        // Scaling by frame time keeps the pace independent of the frame rate: at a speed of 0.5
        // one crossing takes about two seconds. The speed is read each frame, so a new value acts
        // in mid-sweep.
        const float step = Platform::Time::DeltaTime() * m_IndicatorSpeed();
        t += forward ? step : -step;
        co_await Platform::NextFrame();
    }
}

// The overshoot past either end holds the interpolated part at the end point, while the curve
// sees it.
void ChanceMeter::PlaceIndicator(float _t) const {
    if (!m_Indicator || !m_StartPos || !m_EndPos) {
        return;
    }
    const glm::vec3 from = m_StartPos->GetTransform().GetPosition();
    const glm::vec3 to = m_EndPos->GetTransform().GetPosition();
    glm::vec3 position = from + (to - from) * std::clamp(_t, 0.0f, 1.0f);
    position.y += m_IndicatorCurve.Evaluate(_t);
    m_Indicator->GetTransform().SetPosition(position);
}

void ChanceMeter::OnMultiplierChanged(Platform::Collider2D& _collider, Platform::GameObject&) {
    // Zones are matched by the collider's address; contact with a collider outside the list
    // changes nothing.
    const auto zone = std::ranges::find_if(
        m_Multipliers, [&](const Multiplier& _multiplier) { return _multiplier.m_Collider.Get() == &_collider; });
    if (zone == m_Multipliers.end()) {
        return;
    }
    m_SelectedMultiplyValue = zone->m_Value;
    SetText(m_RewardMultiplierText, std::to_string(m_SelectedMultiplyValue));
    // Relies on the selection stored just above: a base of 50 in a zone of value 3 shows "+150".
    SetText(m_BonusRewardText, Bonus(MultipliedReward()));
    if (m_OnChangeValueFeedback) {
        m_OnChangeValueFeedback->PlayFeedbacks();
    }
}

std::int32_t ChanceMeter::MultipliedReward() const {
    const std::int64_t product = std::int64_t{m_SelectedMultiplyValue} * std::int64_t{m_BaseReward};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(product, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void ChanceMeter::OnBtnClickRewardClaim() {
    if (m_RewardChosen) {
        return;
    }
    StopMeter();
    // Taken at the click and carried into the callback, so a contact reported during the
    // advertisement cannot change what is paid.
    const std::int32_t amount = MultipliedReward();
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    if (ads == nullptr) {
        return;  // no advertisement can be watched: nothing is claimed and the buttons stay usable
    }
    SetButtonsInteractable(false);
    // The meter may be gone by the time the advertisement ends.
    const Platform::Ref<ChanceMeter> self = this;
    // Serves as both remaining callbacks. It unlocks the buttons for another try, but if the
    // reward was already given it leaves them locked, whichever callback comes first.
    const auto release = [self] {
        if (ChanceMeter* meter = self.Get(); meter != nullptr && !meter->m_RewardChosen) {
            meter->SetButtonsInteractable(true);
        }
    };
    ads->ShowRewarded(
        [self, amount] {
            if (ChanceMeter* meter = self.Get(); meter != nullptr && !meter->m_RewardChosen) {
                // The choice is recorded before the listeners run, so a press or callback they
                // trigger finds the run already closed.
                meter->ChooseReward();
                meter->onRewardClaimed.Invoke("ChanceMeter.onRewardClaimed", amount);
            }
        },
        release, release);
}

void ChanceMeter::OnBtnClickRewardCollect() {
    if (m_RewardChosen) {
        return;
    }
    // No advertisement is involved, so the base amount goes out within this call, whatever zone is
    // selected.
    StopMeter();
    ChooseReward();
    onRewardCollected.Invoke("ChanceMeter.onRewardCollected", m_BaseReward);
}

void ChanceMeter::ChooseReward() {
    m_RewardChosen = true;
    SetButtonsInteractable(false);
}

// Either button may be unset and is then skipped. This sets whether they respond to presses, not
// whether they are visible, so the collect button can be unlocked while still hidden.
void ChanceMeter::SetButtonsInteractable(bool _interactable) const {
    for (const Platform::Ref<UI::CoreButton>& button : {m_BtnClaim, m_BtnCollect}) {
        if (button) {
            button->SetInteractable(_interactable);
        }
    }
}

void ChanceMeter::OnEnable() {
    SetActive(m_Container, !IsPrototypeBuild());
    if (Core::CollisionEmitter* emitter = m_SelectorCollisionEmitter.Get()) {
        // The callback captures this meter, so the token is kept for OnDisable to remove it;
        // otherwise the emitter could call a disabled or destroyed meter.
        m_SelectorSubscription = emitter->onTriggerEnter2D.Add(
            [this](Platform::Collider2D& _collider, Platform::GameObject& _object) { OnMultiplierChanged(_collider, _object); });
    }
}

void ChanceMeter::OnDisable() {
    if (Core::CollisionEmitter* emitter = m_SelectorCollisionEmitter.Get(); emitter != nullptr && m_SelectorSubscription) {
        emitter->onTriggerEnter2D.Remove(*m_SelectorSubscription);
    }
    // Dropped even when the emitter has gone, so no stale token is left for the next enable.
    m_SelectorSubscription.reset();
}

}  // namespace Korvel::UI
