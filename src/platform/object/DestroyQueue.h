#pragma once

#include <vector>

#include "platform/object/Ref.h"

namespace Platform {

class Object;
class Lifecycle;

// Destruction asked for during a frame, carried out at its end (or once a delay has passed),
// so no object disappears while the frame's lists are being walked.
class DestroyQueue {
public:
    explicit DestroyQueue(Lifecycle& lifecycle) : m_Lifecycle(lifecycle) {}

    void Add(Object& object, double dueTime);
    // Destroys everything due by `now`, including what those destructions ask for in turn.
    void Flush(double now);
    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        Ref<Object> object;
        double due;
    };
    Lifecycle& m_Lifecycle;
    std::vector<Entry> m_Entries;
};

}  // namespace Platform
