#include "platform/storage/FileSystem.h"

#include <atomic>

#include "platform/storage/PosixFileSystem.h"

namespace Platform {

namespace {

// Read from the save writer's thread as well as the main thread.
std::atomic<FileSystem*> s_TestFiles{nullptr};

}  // namespace

FileSystem& FileSystem::Current() {
    static PosixFileSystem system;
    FileSystem* test = s_TestFiles.load(std::memory_order_acquire);
    return test != nullptr ? *test : system;
}

void FileSystem::SetCurrentForTests(FileSystem* files) { s_TestFiles.store(files, std::memory_order_release); }

}  // namespace Platform
