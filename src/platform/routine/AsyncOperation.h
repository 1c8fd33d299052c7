#pragma once

#include <functional>
#include <vector>

namespace Platform {

// Progress of work that spans frames, such as a scene load; routines can wait for it to end.
class AsyncOperation {
public:
    float GetProgress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }

    // Callbacks run once, when the operation ends (at once if it already has).
    void OnCompleted(std::function<void()> callback);

    void SetProgress(float progress) { m_Progress = progress; }
    void Complete();

private:
    float m_Progress = 0.0f;
    bool m_Done = false;
    std::vector<std::function<void()>> m_Completed;
};

}  // namespace Platform
