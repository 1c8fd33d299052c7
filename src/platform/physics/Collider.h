#pragma once

#include "platform/object/Component.h"

namespace Platform {

// A 3D collision shape on a scene object; a trigger reports overlaps instead of touching.
// The shapes themselves and the collision world come with the physics step.
class Collider : public Component {
public:
    bool m_IsTrigger = false;
};

}  // namespace Platform
