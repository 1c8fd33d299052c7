#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::Track {

// One income gate over the spiral: a coin passing through pays its value (more during the
// income boost), and a floating text shows the amount above the gate for 0.8 s. The texts come
// from a ring of copies made when the gate first becomes active.
class InComeGateController : public Platform::Component {
public:
    static constexpr float kTextShowTime = 0.8f;

    struct Pool {
        // A ring whose front is m_Next: a text taken goes to the back. Kept in a vector, so
        // taking texts pass after pass allocates nothing.
        std::vector<Platform::Ref<Platform::GameObject>> m_PooledObjects;
        std::string m_ObjectTemplate;  // prefab name; carries an IncomeTxtController
        std::int32_t m_PoolSize = 0;
        std::size_t m_Next = 0;
    };

    Platform::Ref<Platform::FeedbackPlayer> m_InteractFeedbacks;
    // What a pass sounds like for each coin level, from level 1: a coin above the last entry
    // plays the last. May be empty.
    std::vector<Platform::Ref<Platform::FeedbackPlayer>> m_LevelFeedbacks;
    std::vector<Pool> m_Pools;

    // The next text of pool `_Index`, activated and put back at the end of the ring; none when
    // the pool is empty or there is no such pool.
    Platform::GameObject* GetPooledObject(std::int32_t _Index);
    Platform::GameObject* GetObj(std::int32_t _Index);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    // Room for the texts of a busy gate, so passes at any speed allocate nothing.
    static constexpr std::size_t kPendingHidesReserved = 64;

    struct PendingHide {
        Platform::Ref<Platform::GameObject> text;
        double at = 0.0;
    };

    void ShowAmount(float amount);
    // What `amount` shows as: the few amounts a gate sees again and again (the levels riding,
    // with and without a boost) are written out once, which is dearer than the rest of a pass.
    const std::string& AmountText(float amount);
    void PlayLevelFeedback(std::int32_t level) const;

    std::vector<PendingHide> m_PendingHides;

    struct AmountShown {
        float amount;
        std::string text;
    };
    static constexpr std::size_t kAmountTextsKept = 8;
    std::vector<AmountShown> m_AmountTexts;  // once full, the oldest goes first
    std::size_t m_OldestAmountText = 0;
    Data::GameSettings::Notation m_AmountNotation = Data::GameSettings::Notation::Short;  // the texts'
};

}  // namespace Korvel::Track
