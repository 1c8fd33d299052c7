/*
 * Keeps the notation and the battery mode in memory and mirrors them to a side file. LoadSettings
 * reads the file into the members, then passes the battery mode to the platform; each setter
 * changes its member first and then rewrites the whole record. Both paths share m_Loaded: until a
 * read has been tried, Write only logs a warning.
 */
#include "data/GameSettings.h"

#include "core/Logger.h"
#include "platform/loop/Application.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "GameSettings";

}  // namespace

GameSettings::GameSettings() : m_File(m_FileName, kTag) {}

std::string_view GameSettings::NameOf(Notation _notation) {
    return _notation == Notation::Scientific ? "scientific" : "short";
}

std::optional<GameSettings::Notation> GameSettings::NotationNamed(std::string_view _name) {
    // The match is exact, so "Short" with a capital gives none; a new notation has to join this
    // list to be readable.
    for (const Notation notation : {Notation::Short, Notation::Scientific}) {
        if (NameOf(notation) == _name) {
            return notation;
        }
    }
    return std::nullopt;
}

void GameSettings::LoadSettings() {
    ReadFile();
    // The frame pacing of the window reads the platform's switch.
    Platform::Application::SetBatteryMode(m_BatteryMode);
}

void GameSettings::ReadFile() {
    // Set before the read, as the missing-file branch below calls Write, which refuses while this
    // is false.
    m_Loaded = true;
    m_Notation = Notation::Short;
    m_BatteryMode = false;
    std::string problem;
    const std::optional<Record> record = m_File.Read<Record>(problem);
    if (!record) {
        Core::Logger::LogWarning(kTag, problem + "; the settings start at their defaults");
        // A file that is only missing is made, so the next start reads it without a word; one
        // that cannot be read stays as it is until the player changes a setting.
        std::error_code error;
        // A failed existence check also writes nothing, since the file may be there.
        if (!std::filesystem::exists(m_File.Path(), error) && !error) {
            Write();
        }
        return;
    }
    const std::optional<Notation> notation = NotationNamed(record->m_Notation);
    if (!notation) {
        Core::Logger::LogWarning(kTag, m_File.Path().string() + ": m_Notation '" + record->m_Notation +
                                           "' is neither \"short\" nor \"scientific\"; amounts are written short");
    }
    // An unknown notation falls back alone; the battery mode of the same record is still taken.
    m_Notation = notation.value_or(Notation::Short);
    m_BatteryMode = record->m_BatteryMode;
}

void GameSettings::SetNotation(Notation _notation) {
    m_Notation = _notation;
    Write();
}

void GameSettings::SetBatteryMode(bool _on) {
    m_BatteryMode = _on;
    Platform::Application::SetBatteryMode(_on);
    Write();
}

void GameSettings::Write() {
    if (!m_Loaded) {
        Core::Logger::LogWarning(kTag, "the settings file has not been read yet, and writing now would put the "
                                       "defaults over it; the change holds for this run only");
        return;
    }
    m_File.Write(Record{std::string(NameOf(m_Notation)), m_BatteryMode});
    m_File.Flush();
}

}  // namespace Korvel::Data
