/*
 * Reads a small file whole and replaces it whole, either on the calling thread or through a
 * BackgroundWriter, as the application's settings say. ReadText gives the bytes to the Read
 * template, which parses them, and WriteText gets the record already as text. The outcome of a
 * background write is known only later: it is collected at the start of the next WriteText and in
 * Flush, so call Flush before counting on the file being on disk.
 */
#include "data/SideFile.h"

#include "core/Logger.h"
#include "platform/loop/Application.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DurableFile.h"

namespace Korvel::Data {

SideFile::SideFile(std::string_view fileName, std::string_view tag) : m_FileName(fileName), m_Tag(tag) {}

// Defined here because the header only declares BackgroundWriter, and unique_ptr needs the whole
// type to destroy it.
SideFile::~SideFile() = default;

std::filesystem::path SideFile::Path() const {
    const std::filesystem::path& folder = Platform::Application::PersistentDataPath();
    // An empty path means there is no data folder; without this test the bare file name would
    // point into the working directory.
    return folder.empty() ? std::filesystem::path() : folder / m_FileName;
}

std::optional<std::string> SideFile::ReadText(std::string& problem, double* written) const {
    const std::filesystem::path path = Path();
    if (path.empty()) {
        problem = "no data folder is set";
        return std::nullopt;
    }
    Platform::DurableReadResult read = Platform::DurableFile::ReadAll(path, kMaxFileBytes);
    if (read.status == Platform::DurableReadStatus::NotFound) {
        problem = "there is no " + path.string();
        return std::nullopt;
    }
    if (read.status != Platform::DurableReadStatus::Ok) {
        problem = read.error;
        return std::nullopt;
    }
    // Set as soon as the bytes are read, so it can hold a time even when Read then refuses the
    // record.
    if (written != nullptr) {
        *written = read.modifiedSeconds;
    }
    return std::move(read.bytes);
}

void SideFile::WriteText(std::string bytes) {
    // Comes first, while the writer that holds the outcomes still exists; the reset below would
    // discard them.
    ReportBackgroundOutcomes();
    const std::filesystem::path path = Path();
    if (path.empty()) {
        return;  // the save says once that there is no folder
    }
    const bool durable = Platform::Application::FlushesSaves();
    const Platform::DurableReplaceOptions options{.keepBackup = false, .flush = durable};
    if (!Platform::Application::SavesInBackground()) {
        const Platform::DurableFileResult written = Platform::DurableFile::Replace(path, bytes, options);
        Report(written.ok, written.error);
        return;
    }
    // One writer is kept from write to write and is made anew only when the data folder, and so
    // the path, has changed.
    if (!m_Writer || m_WriterTarget != path) {
        // Ends the old writer before the next is built; assigning alone would have both alive for
        // a moment.
        m_Writer.reset();
        // A throwaway save is read by nobody before the run ends: it goes to disk when the run flushes.
        m_Writer = std::make_unique<Platform::BackgroundWriter>(
            path, options, durable ? Platform::BackgroundWriter::When::AtOnce : Platform::BackgroundWriter::When::OnFlush);
        m_WriterTarget = path;
    }
    m_Writer->Submit(std::move(bytes));
}

void SideFile::Flush() {
    if (m_Writer) {
        // Waiting comes before collecting, so that the outcomes of the writes just finished are
        // reported as well.
        m_Writer->Flush();
    }
    ReportBackgroundOutcomes();
}

void SideFile::Report(bool ok, const std::string& error) const {
    if (!ok) {
        Core::Logger::LogWarning(m_Tag, "cannot write " + Path().string() + ": " + error + "; the next write tries again");
    }
}

void SideFile::ReportBackgroundOutcomes() {
    if (!m_Writer) {
        return;
    }
    // Warnings are logged from here, on the caller's thread, and not from the worker.
    for (const Platform::DurableFileResult& outcome : m_Writer->TakeOutcomes()) {
        Report(outcome.ok, outcome.error);
    }
}

}  // namespace Korvel::Data
