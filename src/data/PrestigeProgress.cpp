/*
 * Keeps lifetime earnings, the count of start overs and the income multiplier in memory, and
 * copies them to a side file at a limited rate. LoadProgress has to come first: it sets m_Loaded,
 * and without that flag Save, StartOver and Flush hand nothing new to the file. Earn changes
 * memory only and marks the record unwritten, Save counts its calls to decide when a write is due,
 * and StartOver writes at once. Parse and LoadProgress both end in Record::Problem, so a text and
 * the file meet the same value checks.
 */
#include "data/PrestigeProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/Logger.h"
#include "platform/storage/KeptCopies.h"

namespace Korvel::Data {

namespace {

constexpr std::string_view kTag = "PrestigeProgress";
constexpr std::array<std::string_view, 3> kMembers = {"m_LifetimeEarnings", "m_Prestiges", "m_Multiplier"};

}  // namespace

std::optional<std::string> PrestigeProgress::Record::Problem() const {
    // NaN compares false with everything, so the range test alone would let it through; isfinite
    // catches it, and infinity too.
    if (!std::isfinite(m_LifetimeEarnings) || m_LifetimeEarnings < 0.0) {
        return "m_LifetimeEarnings is " + std::to_string(m_LifetimeEarnings) + ", not an amount earned";
    }
    if (m_Prestiges < 0) {
        return "m_Prestiges is " + std::to_string(m_Prestiges) + ", not a count";
    }
    if (!std::isfinite(m_Multiplier) || m_Multiplier < 1.0) {
        return "m_Multiplier is " + std::to_string(m_Multiplier) + ", below the 1 a first game has";
    }
    return std::nullopt;
}

std::optional<PrestigeProgress::Record> PrestigeProgress::Parse(std::string_view _text, std::string& _problem) {
    Record record;
    const Platform::JsonReadReport report = Platform::Json::ReadText(_text, record, {.maxBytes = SideFile::kMaxFileBytes});
    if (!report.Ok()) {
        _problem = report.messages.front();
        return std::nullopt;
    }
    // A member the text lacks keeps its default, and the defaults pass Problem, so a partial
    // record has to be caught here.
    for (const std::string_view member : kMembers) {
        if (std::find(report.missingMembers.begin(), report.missingMembers.end(), member) != report.missingMembers.end()) {
            _problem = "it has no " + std::string(member);
            return std::nullopt;
        }
    }
    if (std::optional<std::string> problem = record.Problem()) {
        _problem = std::move(*problem);
        return std::nullopt;
    }
    return record;
}

PrestigeProgress::PrestigeProgress() : m_File(m_FileName, kTag) {}

void PrestigeProgress::LoadProgress() {
    m_Loaded = true;
    m_WrittenThisRun = false;
    m_Unwritten = false;
    m_SavesSinceWrite = 0;
    m_Record = Record{};
    const std::filesystem::path path = m_File.Path();
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as a
    // file to deal with, not as a first game.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return;  // a first game: the first save makes the file
    }
    std::string problem;
    std::optional<Record> record = m_File.Read<Record>(problem, {kMembers[0], kMembers[1], kMembers[2]});
    if (record) {
        if (std::optional<std::string> values = record->Problem()) {
            problem = path.string() + ": " + *values;
            record.reset();
        }
    }
    if (!record) {
        KeepAside(problem);
        return;
    }
    m_Record = *record;
}

// After a successful move m_Loaded stays true, so the next Save makes a new file under the freed
// name.
void PrestigeProgress::KeepAside(const std::string& problem) {
    const Platform::KeptCopies::Result kept =
        Platform::KeptCopies(m_File.Path(), std::string(".corrupt"), kKeptCopies).MoveIn();
    if (kept.ok) {
        Core::Logger::LogWarning(kTag, problem + "; it is kept as " + kept.path.string() +
                                           ", and the long game starts from nothing");
        return;
    }
    // What cannot be moved aside must not be written over either.
    m_Loaded = false;
    Core::Logger::LogWarning(kTag, problem + "; it cannot be kept aside (" + kept.error +
                                       "), so it is left as it is and this run's long game is not saved");
}

void PrestigeProgress::Earn(std::int64_t _amount) {
    if (_amount <= 0) {
        return;
    }
    // A sum that overflows to infinity comes back to the largest finite double; an infinite value
    // in the file would fail Problem at the next start.
    m_Record.m_LifetimeEarnings =
        std::min(m_Record.m_LifetimeEarnings + static_cast<double>(_amount), std::numeric_limits<double>::max());
    m_Unwritten = true;
}

void PrestigeProgress::Save() {
    if (!m_Loaded) {
        return;
    }
    ++m_SavesSinceWrite;
    // The first save writes even with nothing earned. After that, earnings made at save 5 wait for
    // save 30, while after 40 saves without earnings the first save that follows an Earn writes at
    // once.
    if (!m_WrittenThisRun || (m_Unwritten && m_SavesSinceWrite >= kSavesPerWrite)) {
        Write();
    }
}

void PrestigeProgress::Write() {
    m_File.Write(m_Record);
    m_WrittenThisRun = true;
    m_Unwritten = false;
    m_SavesSinceWrite = 0;
}

void PrestigeProgress::StartOver(double _multiplier) {
    // The count stops at its maximum, since signed overflow is undefined and a negative count
    // would be refused on load.
    if (m_Record.m_Prestiges < std::numeric_limits<std::int32_t>::max()) {
        ++m_Record.m_Prestiges;
    }
    // An infinite multiplier would win the max and spoil the record; with finite ones, 2.5 after
    // 3.0 leaves 3.0.
    if (std::isfinite(_multiplier)) {
        m_Record.m_Multiplier = std::max(m_Record.m_Multiplier, _multiplier);
    }
    if (m_Loaded) {
        Write();
    }
}

void PrestigeProgress::Flush() {
    if (m_Loaded && m_Unwritten) {
        Write();
    }
    // Needed even when nothing is unwritten, because an earlier Save may have left its bytes with
    // the worker.
    m_File.Flush();
}

}  // namespace Korvel::Data
