/*
 * Ends an operation once and runs the callbacks that wait for it.
 */
#include "platform/routine/AsyncOperation.h"

namespace Platform {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (m_Done) {
        callback();
        return;
    }
    m_Completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (m_Done) {
        return;
    }
    m_Progress = 1.0f;
    m_Done = true;
    // Moved out after m_Done is set, so a callback that registers another runs it at once and
    // leaves this list alone.
    auto callbacks = std::move(m_Completed);
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace Platform
