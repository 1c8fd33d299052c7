/*
 * LoadLastSeen sets m_Loaded even when the read fails, and that opens the way for Remember, which
 * from then on replaces the stored time; Flush waits for the disk.
 */
#include "data/LastSeen.h"

#include "core/Logger.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "LastSeen";

}  // namespace

LastSeen::LastSeen() : m_File(m_FileName, kTag) {}

std::optional<double> LastSeen::LoadLastSeen() {
    m_Loaded = true;
    std::string problem;
    const std::optional<Record> record = m_File.Read<Record>(problem);
    // A failed read clears any earlier time, so Last gives none until Remember is called.
    m_Last = record ? std::optional(record->m_Seconds) : std::nullopt;
    if (!m_Last) {
        Core::Logger::LogWarning(kTag, problem + "; nothing is paid for time away this once");
    }
    return m_Last;
}

void LastSeen::Remember(double _seconds) {
    if (!m_Loaded) {
        return;  // the time the file holds is still to be paid
    }
    m_Last = _seconds;
    m_File.Write(Record{_seconds});
}

void LastSeen::Flush() { m_File.Flush(); }

}  // namespace Korvel::Data
