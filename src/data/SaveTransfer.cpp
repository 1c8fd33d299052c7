/*
 * Carries a save from one data folder to another inside a JSON envelope that holds a game name, a
 * version, a checksum and the save's text. Export reads the folder's save, passes it through
 * SaveProblem and writes the envelope; Import opens the envelope, puts the save through the same
 * SaveProblem and replaces the folder's save. All checks come before the one write each of them
 * makes, so a refusal leaves the disk as it was. Refused stands for input that cannot be taken,
 * Failed for an error when Export reads or when either one writes.
 */
#include "data/SaveTransfer.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "data/PlayerData.h"
#include "platform/json/Json.h"
#include "platform/storage/Crc32.h"
#include "platform/storage/DurableFile.h"

namespace Korvel::Data {

namespace {

// The save travels as a string, not as a nested object, so its exact bytes come back out and the
// checksum can be taken over them.
struct EnvelopeRecord {
    std::string m_Game;
    std::int32_t m_Version = 0;
    std::string m_Crc32;
    std::string m_Save;

    template <class V>
    void Fields(V& v) {
        v("m_Game", m_Game);
        v("m_Version", m_Version);
        v("m_Crc32", m_Crc32);
        v("m_Save", m_Save);
    }
};

// Always eight lower-case digits with leading zeros, because checksums are compared as text:
// 0x1a2b gives "00001a2b". The ninth character of the buffer is the terminator.
std::string Hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// For use before anything is written only, since the message promises that the save in play is
// unchanged.
SaveTransfer::Result Refused(const std::filesystem::path& file, const std::string& why) {
    return {SaveTransfer::Outcome::Refused, file.string() + " is refused: " + why + "; the save in play is unchanged"};
}

// The save bytes an exported file holds, or none with the reason in `problem`.
std::optional<std::string> OpenEnvelope(const std::string& text, std::string& problem) {
    EnvelopeRecord envelope;
    const Platform::JsonReadReport report =
        Platform::Json::ReadText(text, envelope, {.maxBytes = SaveTransfer::kMaxFileBytes});
    if (!report.Ok()) {
        problem = "it is not a file of --export-save (" + report.messages.front() + ")";
        return std::nullopt;
    }
    // The name is tested before the version and the checksum, so a foreign JSON file is called
    // foreign and not damaged.
    if (envelope.m_Game != SaveTransfer::kGame) {
        problem = "it is not a file of --export-save (m_Game is not \"" + std::string(SaveTransfer::kGame) + "\")";
        return std::nullopt;
    }
    if (envelope.m_Version != SaveTransfer::kVersion) {
        problem = "it is of version " + std::to_string(envelope.m_Version) + ", and this game reads version " +
                  std::to_string(SaveTransfer::kVersion) + "; export it again with this game's version";
        return std::nullopt;
    }
    // The checksum is taken over the string after JSON unescaping: new spacing around the members
    // does no harm, while one changed character inside the save is found.
    if (envelope.m_Crc32 != Hex(Platform::Crc32::Of(envelope.m_Save))) {
        problem = "its save does not match its checksum, so it was damaged or changed on the way; export it again";
        return std::nullopt;
    }
    // The move is spelled out because a member of a local is not moved from by a plain return; the
    // save would be copied.
    return std::move(envelope.m_Save);
}

// Why `save` is not a whole save record as the game writes it, through the loader's own checks:
// one that the loader would have to repair is no copy of a player's game. None when it is.
std::optional<std::string> SaveProblem(const std::filesystem::path& source, const std::string& save) {
    // Nothing is read from `source` here: the bytes come in as `save`, and ReadSave gets the path
    // beside them. Of several repairs or missing members only the first is named.
    std::string problem;
    PlayerData::SaveReading reading;
    if (!PlayerData::ReadSave(source, save, problem, reading)) {
        return "it is no save record (" + problem + ")";
    }
    if (!reading.repairs.empty()) {
        return "it does not have the save record's shape (" + reading.repairs.front() + ")";
    }
    // A record the loader fills from defaults is no copy of a game either.
    if (!reading.missing.empty()) {
        return "it is not a whole save record (it has no " + reading.missing.front() + ")";
    }
    return std::nullopt;
}

}  // namespace

std::string SaveTransfer::Envelope(const std::string& save) {
    return Platform::Json::Write(EnvelopeRecord{kGame, kVersion, Hex(Platform::Crc32::Of(save)), save});
}

SaveTransfer::Result SaveTransfer::Export(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
    const std::filesystem::path path = dataFolder / PlayerData::m_FileName;
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(path, PlayerData::kMaxFileBytes);
    // A folder without a save is told apart from a read error, because the player can put it right
    // by playing first.
    if (read.status == Platform::DurableReadStatus::NotFound) {
        return {Outcome::Refused, "there is no save to export in " + dataFolder.string() + "; play first, or give the folder with --data-dir DIR"};
    }
    if (read.status != Platform::DurableReadStatus::Ok) {
        return {Outcome::Failed, "the save cannot be read: " + read.error};
    }
    // The same check that Import makes, so that no file is exported whose save would be refused on
    // the other device. It only reads the bytes; the envelope then takes them as they are on disk,
    // not a record written anew.
    if (const std::optional<std::string> problem = SaveProblem(path, read.bytes)) {
        return {Outcome::Refused, "the save " + path.string() + " cannot be exported: " + *problem +
                                      "; start the game once, which puts it right or plays the backup, then export"};
    }
    // Like every output named on the command line: a new path or a regular file, never a link.
    const Platform::DurableFileResult written = Platform::DurableFile::Replace(
        file, Envelope(read.bytes), {.keepBackup = false, .flush = true, .followLinks = false});
    if (!written.ok) {
        return {Outcome::Failed, "the export cannot be written: " + written.error};
    }
    return {Outcome::Done, "the save of " + dataFolder.string() + " is exported to " + file.string()};
}

SaveTransfer::Result SaveTransfer::Import(const std::filesystem::path& dataFolder, const std::filesystem::path& file) {
    // The limit is the envelope's own, not the one PlayerData sets for a bare save: escaping the
    // quotes makes the envelope longer than the save inside it.
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(file, kMaxFileBytes);
    if (read.status != Platform::DurableReadStatus::Ok) {
        return Refused(file, read.status == Platform::DurableReadStatus::NotFound ? "there is no such file" : read.error);
    }
    std::string problem;
    const std::optional<std::string> save = OpenEnvelope(read.bytes, problem);
    if (!save) {
        return Refused(file, problem);
    }
    if (const std::optional<std::string> saveProblem = SaveProblem(file, *save)) {
        return Refused(file, "the save it holds: " + *saveProblem);
    }
    // The backup's path comes from the resolved target, not from the name in the data folder, so
    // the check below, the write and the messages all speak of the same files.
    const std::filesystem::path target = Platform::DurableFile::Resolve(dataFolder / PlayerData::m_FileName);
    const std::filesystem::path backup = Platform::DurableFile::BackupPath(target);
    std::error_code error;
    // Has to be asked before the write, as afterwards the target exists in either case; the last
    // message depends on it.
    const bool replacing = std::filesystem::exists(target, error);
    // The save in play goes nowhere but to its backup: where that cannot be kept, nothing is installed.
    if (replacing && std::filesystem::exists(std::filesystem::symlink_status(backup, error)) &&
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(backup, error))) {
        // A link ends up here too, even one to a regular file, since symlink_status does not
        // follow it. With no save in play, or no entry under the backup's name, the import goes
        // on.
        return Refused(file, "the save in play could not be kept, as " + backup.string() +
                                 " is not a file (a folder or another kind of entry); move it away and import again");
    }
    // The flush is asked for outright, where SideFile leaves that choice to the application's
    // setting.
    const Platform::DurableFileResult written =
        Platform::DurableFile::Replace(target, *save, {.keepBackup = true, .requireBackup = true, .flush = true});
    if (!written.ok) {
        return {Outcome::Failed, "the save cannot be installed, and the one in play is unchanged: " + written.error};
    }
    return {Outcome::Done, "the save of " + file.string() + " is installed in " + target.string() +
                               (replacing ? "; the one it replaces is kept as " + backup.string()
                                          : "; there was no save before")};
}

}  // namespace Korvel::Data
