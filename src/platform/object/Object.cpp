/*
 * Turns a destroy request into a virtual call, dropping null and already pending objects; the base
 * handler only logs a warning and leaves the object alive.
 */
#include "platform/object/Object.h"

#include "platform/log/Log.h"

namespace Platform {

Object::Object(std::string name) : m_Name(std::move(name)) {}

Object::~Object() = default;

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || object->m_DestroyPending) {
        return;
    }
    object->ScheduleDestroy(delaySeconds);
}

void Object::ScheduleDestroy(float) {
    Log::Warning("'" + m_Name + "' is an asset; assets stay loaded for the whole run and are not destroyed");
}

}  // namespace Platform
