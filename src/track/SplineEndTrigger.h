#pragma once

#include "platform/object/Component.h"

namespace Korvel::Track {

// Where the spiral leaves the platform: a coin passing out ends its on-platform feedback.
class SplineEndTrigger : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Korvel::Track
