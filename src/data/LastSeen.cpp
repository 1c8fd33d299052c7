#include "data/LastSeen.h"

#include <algorithm>

#include "core/Logger.h"
#include "data/PlayerData.h"
#include "platform/storage/DurableFile.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "LastSeen";

}  // namespace

LastSeen::LastSeen() : m_File(m_FileName, kTag) {}

std::optional<double> LastSeen::LoadLastSeen(double _now) {
    m_Loaded = true;
    std::string problem;
    double written = 0.0;
    const std::optional<Record> record = m_File.Read<Record>(problem, {"m_Seconds"}, &written);
    m_BaseRate = record && record->m_BaseCoinPerSec >= 0.0f ? std::optional(record->m_BaseCoinPerSec) : std::nullopt;
    if (!record) {
        m_Last = std::nullopt;
        Core::Logger::LogWarning(kTag, problem + "; nothing is paid for time away this once");
        return m_Last;
    }
    // The game writes the file when it sees the time it holds; a file written later than that
    // (an older time put in by hand) was seen when it was written. So was the save.
    m_Last = std::max(record->m_Seconds, written);
    if (const std::optional<double> saved = Platform::DurableFile::LastWritten(PlayerData::FilePath());
        saved && *saved <= _now) {
        m_Last = std::max(*m_Last, *saved);
    }
    return m_Last;
}

void LastSeen::Remember(double _seconds, float _baseRate) {
    if (!m_Loaded) {
        return;  // the time the file holds is still to be paid
    }
    // A clock set back lowers nothing, so setting it right again pays only the time since the
    // latest moment seen.
    m_Last = m_Last ? std::max(*m_Last, _seconds) : _seconds;
    m_BaseRate = _baseRate;
    if (++m_Unwritten >= kAutosavesPerWrite) {
        Write();
    }
}

void LastSeen::Flush() {
    if (m_Unwritten > 0) {
        Write();
    }
    m_File.Flush();
}

void LastSeen::Write() {
    m_File.Write(Record{m_Last.value_or(0.0), m_BaseRate.value_or(kNoRate)});
    m_Unwritten = 0;
}

}  // namespace Korvel::Data
