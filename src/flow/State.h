#pragma once

#include <nlohmann/json.hpp>

#include "flow/StateAction.h"
#include "platform/asset/ScriptableObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

namespace Korvel::Flow {

// One state of the level loop. Its asset name forms the events the loop announces around it
// ("<name>Start", "<name>End"); some actions rewrite m_NextState while the game runs.
// Authored as {"m_Action": "ActionPlay", "m_NextState": "Finish", "m_StartDelay": 0, "m_EndDelay": 0}.
class State : public Platform::ScriptableObject {
public:
    Platform::Ref<StateAction> m_Action;
    Platform::Ref<State> m_NextState;
    float m_StartDelay = 0.0f;  // seconds of game time before the start event, when above 0
    float m_EndDelay = 0.0f;    // seconds of game time before the end event, when above 0

    // Runs the action to its end; a state without one reports it and lasts one frame.
    [[nodiscard]] Platform::Routine DoAction();
    void Reset();

    // An authoring check; the game itself never calls it.
    static bool MustBeNotNull(const Platform::Object* _obj);

    void Load(const nlohmann::json& data, Platform::AssetRegistry& assets) override;

    template <class V>
    void Fields(V& v) {
        v("m_StartDelay", m_StartDelay);
        v("m_EndDelay", m_EndDelay);
    }
};

}  // namespace Korvel::Flow
