#pragma once

#include "platform/object/Component.h"

namespace Platform {

// A collision shape in the 2D plane (UI and screen-space play).
class Collider2D : public Component {
public:
    bool m_IsTrigger = false;
};

}  // namespace Platform
