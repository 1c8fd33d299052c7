#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Platform {

// The record on a waiting-pool object: every copy pooled there, in creation order. Poolers that
// mutualise their waiting pool share one record.
class ObjectPool : public Component {
public:
    std::vector<Ref<GameObject>> m_PooledGameObjects;
};

}  // namespace Platform
