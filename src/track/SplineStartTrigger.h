#pragma once

#include "platform/object/Component.h"

namespace Korvel::Track {

// Where the spiral enters the platform: a coin passing in starts its on-platform feedback.
class SplineStartTrigger : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Korvel::Track
