/*
 * Runs a loop state by handing control to its action, passes resets on to that action, and fills
 * the delays and the two links from authored data.
 */
#include "flow/State.h"

#include "core/Logger.h"
#include "flow/LevelLoopAssetData.h"

namespace Korvel::Flow {

Platform::Routine State::DoAction() {
    if (!m_Action) {
        Core::Logger::LogError(GetName(), "Action Can Not Be Null");
        // Waiting a frame keeps a chain of states without actions from running through within one
        // frame.
        co_await Platform::NextFrame();
        co_return;
    }
    co_await m_Action->Action();
}

void State::Reset() {
    if (m_Action) {
        m_Action->Reset();
    }
}

bool State::MustBeNotNull(const Platform::Object* _obj) { return _obj != nullptr; }

void State::Load(const nlohmann::json& data, Platform::AssetRegistry& assets) {
    Korvel::Flow::ReadLevelLoopFields(data, *this);
    m_Action = Korvel::Flow::ReadAssetReference(data, "m_Action", assets, GetName(), m_Action);
    m_NextState = Korvel::Flow::ReadAssetReference(data, "m_NextState", assets, GetName(), m_NextState);
}

}  // namespace Korvel::Flow
