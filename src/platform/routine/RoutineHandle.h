#pragma once

#include <cstdint>

namespace Platform {

// Names one started routine, for StopRoutine. An empty handle names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : m_Id(id) {}

    std::uint64_t GetId() const { return m_Id; }
    explicit operator bool() const { return m_Id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint64_t m_Id = 0;
};

}  // namespace Platform
