/*
 * Casts a line, sphere or box from the object's position along its own forward axis and stores
 * what it met. The engine's callbacks each compare m_UpdateMethod with their own setting, so a
 * single one of them drives the casting. Each cast replaces m_HitObject, which is empty when
 * nothing suitable was hit; the list m_HitObjects is rewritten by multiple casts only.
 */
#include "feedback/Raycaster.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/physics/Physics.h"

namespace Korvel::Feedback {

using Platform::Physics;
using Platform::RaycastHit;

namespace {

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

HitObject HitObjectOf(const RaycastHit& hit) {
    return {hit.gameObject, hit.point, hit.distance};
}

}  // namespace

void Raycaster::FixedUpdate() {
    if (m_UpdateMethod == UpdateMethod::EveryPhysicsStep) {
        Cast();
    }
}

void Raycaster::Update() {
    if (m_UpdateMethod == UpdateMethod::EveryFrame) {
        Cast();
    } else if (m_UpdateMethod == UpdateMethod::Manual) {
        // The time is tested before this frame's share is added, and any excess is dropped at the
        // reset. With a step of 0.1 and frames of 0.04, counting from 0, the fourth Update finds
        // 0.12 and casts, then leaves 0.04 for the next round.
        if (m_UpdateTimeStep <= m_GatheredTime) {
            Cast();
            m_GatheredTime = 0.0f;
        }
        m_GatheredTime += Platform::Time::DeltaTime();
    }
}

void Raycaster::LateUpdate() {
    if (m_UpdateMethod == UpdateMethod::LateEveryFrame) {
        Cast();
    }
}

void Raycaster::Cast() {
    const glm::vec3 origin = GetTransform().GetPosition();
    const glm::vec3 direction = GetTransform().GetRotation() * kForward;
    if (m_CastMultiple) {
        CastMultiple(origin, direction);
    } else {
        CastSingle(origin, direction);
    }
}

void Raycaster::CastMultiple(glm::vec3 origin, glm::vec3 direction) {
    switch (m_Type) {
        case Type::Sphere:
            m_Hits = Physics::SphereCastAll(origin, m_SphereCastSettings.m_Radius, direction, m_MaxDistance, m_HitLayers);
            break;
        case Type::Box:
            // The box is given by its full size and halved for the cast: (2, 1, 4) goes in as (1,
            // 0.5, 2).
            m_Hits = Physics::BoxCastAll(origin, m_BoxCastSettings.m_Extens * 0.5f, direction, m_BoxCastSettings.m_Orientation,
                                         m_MaxDistance, m_HitLayers);
            break;
        case Type::Line:
            m_Hits = Physics::RaycastAll(origin, direction, m_MaxDistance, m_HitLayers);
            break;
    }
    m_HitObjects.clear();
    for (const RaycastHit& hit : m_Hits) {
        m_HitObjects.push_back(HitObjectOf(hit));
    }
    // Takes the first entry in the order the query returned; nothing here sorts by distance.
    m_HitObject = m_HitObjects.empty() ? std::nullopt : std::optional<HitObject>(m_HitObjects.front());
}

void Raycaster::CastSingle(glm::vec3 origin, glm::vec3 direction) {
    switch (m_Type) {
        case Type::Sphere:
            m_Hit = Physics::SphereCast(origin, m_SphereCastSettings.m_Radius, direction, m_MaxDistance, m_HitLayers);
            break;
        case Type::Box:
            m_Hit = Physics::BoxCast(origin, m_BoxCastSettings.m_Extens * 0.5f, direction, m_BoxCastSettings.m_Orientation,
                                     m_MaxDistance, m_HitLayers);
            break;
        case Type::Line:
            m_Hit = Physics::Raycast(origin, direction, m_MaxDistance, m_HitLayers);
            break;
    }
    // A hit whose tag is not accepted counts as no hit, and objects behind it are not tried. m_Hit
    // still holds it.
    m_HitObject = m_Hit && TagAccepted(*m_Hit) ? std::optional<HitObject>(HitObjectOf(*m_Hit)) : std::nullopt;
}

// Tags are matched exactly, case and all.
bool Raycaster::TagAccepted(const RaycastHit& hit) const {
    const Platform::GameObject* object = hit.gameObject.Get();
    // With an empty tag list any_of is false, so at least one tag is needed for a single cast to
    // report anything.
    return object != nullptr && std::any_of(m_HitTags.begin(), m_HitTags.end(),
                                             [&](const std::string& tag) { return object->CompareTag(tag); });
}

}  // namespace Korvel::Feedback
