/*
 * The default Load does nothing, so a type without authored data need not override it.
 */
#include "platform/asset/ScriptableObject.h"

namespace Platform {

void ScriptableObject::Load(const nlohmann::json&, AssetRegistry&) {}

}  // namespace Platform
