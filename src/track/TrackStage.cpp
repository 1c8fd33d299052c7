/*
 * Shows a gate count on the map by switching scene objects on and off and by collecting the parts
 * that turn. StageOf makes a stage number of the count, and that number indexes the platform
 * bodies, the part holders and the skies alike, so the three must keep the same order. OpenGates
 * fills the slots at set-up, while Change handles one new count and refills the list that Spin
 * walks afterwards. Change leaves the sky alone and returns the stage, which is what SetSky takes.
 */
#include "track/TrackStage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/MoneyAmount.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"

namespace Korvel::Track {

// Parts is made of references, so copying it copies no list: clearing or filling `spinning`
// changes the caller's own vector, and the referenced members must outlive this object.
TrackStage::TrackStage(Parts _parts) : m_Parts(_parts) {}

int TrackStage::StageOf(float _gates) {
    int stage = Core::MoneyAmount::TruncateToInt32(std::floor(_gates / 6.0f));
    if (_gates >= 6.0f) {
        stage -= 1;
    }
    // A negative count floors below zero (-1 gives -1 here), and the result serves as a child
    // index, so it is held at 0.
    return std::max(stage, 0);
}

int TrackStage::GateSlotCount() const {
    return m_Parts.gateSlots ? m_Parts.gateSlots->GetTransform().GetChildCount() : 0;
}

void TrackStage::SetGateActive(int _slot) const {
    if (_slot >= 0 && _slot < GateSlotCount()) {
        m_Parts.gateSlots->GetTransform().GetChild(_slot).GetGameObject().SetActive(true);
    }
}

void TrackStage::OpenGates(float _gates) const {
    // Slots count from 0, so 3 gates switch on slots 0, 1 and 2. Nothing is switched off here, and
    // a count beyond the slots stops at the last one.
    for (int index = 0; _gates > static_cast<float>(index) && index < GateSlotCount(); ++index) {
        SetGateActive(index);
    }
}

// Switches on a single gate: a count of 4 opens slot 3 and relies on earlier calls for slots 0 to
// 2. A count of 0 gives slot -1, which SetGateActive ignores.
int TrackStage::Change(float _gates, std::int32_t _mapIndex) {
    // The income table is outside input: a gate count beyond the int range stops at its end,
    // where no gate or stage is, rather than wrap round.
    SetGateActive(std::max(Core::MoneyAmount::TruncateToInt32(_gates), 0) - 1);
    const int stage = StageOf(_gates);
    if (Platform::GameObject* bodies = m_Parts.bodies.Get()) {
        Platform::Transform& holder = bodies->GetTransform();
        // Just the body one stage below is hidden, so the stage is expected to climb one step at a
        // time. A further call within the same stage repeats the same switches.
        if (stage >= 1 && stage - 1 < holder.GetChildCount()) {
            holder.GetChild(stage - 1).GetGameObject().SetActive(false);
        }
        if (stage < holder.GetChildCount()) {
            holder.GetChild(stage).GetGameObject().SetActive(true);
        } else {
            Platform::Log::Error("[PlatformController] No platform stage " + std::to_string(stage) + " on map " +
                                 std::to_string(_mapIndex));
        }
    }
    // Emptied before the lookup, so a stage without a part holder has nothing turning rather than
    // the previous stage's parts.
    m_Parts.spinning.clear();
    if (static_cast<std::size_t>(stage) < m_Parts.stageParts.size()) {
        if (Platform::GameObject* parts = m_Parts.stageParts[static_cast<std::size_t>(stage)].Get()) {
            Platform::Transform& holder = parts->GetTransform();
            for (int child = 0; child < holder.GetChildCount(); ++child) {
                m_Parts.spinning.emplace_back(holder.GetChild(child).GetGameObject());
            }
        }
    }
    return stage;
}

// A stage past the end of the list keeps the sky that is already set.
void TrackStage::SetSky(std::size_t _stage) const {
    if (_stage < m_Parts.skies.size()) {
        Platform::RenderSettings::SetSkybox(m_Parts.skies[_stage].Get());
    }
}

void TrackStage::GenerateGates(const std::string& _gateTemplate, const Platform::Ref<Platform::SplinePath>& _spiral,
                               std::int32_t _count, float _spacing) const {
    Platform::Transform* parent = m_Parts.gateSlots ? &m_Parts.gateSlots->GetTransform() : nullptr;
    for (std::int32_t i = 0; i < _count; ++i) {
        Platform::GameObject* gate = Platform::Engine::Current().GetPrefabs().Instantiate(_gateTemplate, parent);
        auto* follower = gate != nullptr ? gate->GetComponent<Platform::SplineFollower>() : nullptr;
        if (follower != nullptr) {
            follower->m_Path = _spiral;
            // With a spacing of 0.25 the gates go to 0, 0.25, 0.5 and so on. Gates already in the
            // scene are not removed, so a second run adds to them.
            follower->SetRelativePosition(static_cast<float>(i) * _spacing);
        }
    }
}

void TrackStage::SnapToPlatform(const Platform::Ref<Platform::SplinePath>& _spiral, std::int32_t _start, std::int32_t _end,
                                std::uint32_t _platformLayers) {
    if (_start >= _end || !_spiral) {
        return;
    }
    Platform::Transform& points = _spiral->GetTransform();
    for (std::int32_t i = std::max(_start, 0); i < _end && i < points.GetChildCount(); ++i) {
        Platform::Transform& point = points.GetChild(i);
        // A point with nothing on the given layers within 10 units below it stays where it is.
        if (auto hit = Platform::Physics::Raycast(point.GetPosition(), glm::vec3(0.0f, -1.0f, 0.0f), 10.0f, _platformLayers)) {
            Platform::Log::Error("Denemea");
            point.SetPosition(hit->point);
        }
    }
    // The path is rebuilt once, after the loop has moved its points.
    _spiral->Rebuild();
}

void TrackStage::Spin(float _degrees) const {
    for (const auto& part : m_Parts.spinning) {
        if (Platform::GameObject* spinning = part.Get()) {
            Platform::Transform& transform = spinning->GetTransform();
            // Multiplying on the right turns the part about its own z axis whatever its tilt; the
            // other order would turn it about the parent's.
            transform.SetLocalRotation(transform.GetLocalRotation() *
                                       glm::angleAxis(glm::radians(_degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    }
}

}  // namespace Korvel::Track
