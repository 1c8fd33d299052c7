/*
 * Keeps references to objects awaiting destruction and, on Flush, passes the due ones to
 * Lifecycle. Passes repeat until one destroys nothing, since the hooks run by a destruction may
 * queue more.
 */
#include "platform/object/DestroyQueue.h"

#include "platform/object/GameObject.h"
#include "platform/object/Lifecycle.h"

namespace Platform {

void DestroyQueue::Add(Object& object, double dueTime) {
    object.m_DestroyPending = true;
    m_Entries.push_back({Ref<Object>(object), dueTime});
}

void DestroyQueue::Flush(double now) {
    constexpr double kTolerance = 1e-6;
    bool destroyed = true;
    while (destroyed) {
        destroyed = false;
        std::vector<Entry> due;
        // Due entries leave m_Entries before any hook runs, because a hook may call Add and change
        // the vector.
        std::erase_if(m_Entries, [&](Entry& entry) {
            if (!entry.object) {
                return true;  // went with its parent
            }
            if (entry.due <= now + kTolerance) {
                due.push_back(entry);
                return true;
            }
            return false;
        });
        for (Entry& entry : due) {
            Object* object = entry.object.Get();
            // An earlier destruction in this same batch may have taken this object with it.
            if (object == nullptr) {
                continue;
            }
            destroyed = true;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                m_Lifecycle.DestroyNow(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                m_Lifecycle.DestroyNow(*component);
            }
        }
    }
}

}  // namespace Platform
