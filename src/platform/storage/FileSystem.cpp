#include "platform/storage/FileSystem.h"

#include <atomic>

#include "platform/storage/PosixFileSystem.h"
#ifdef __EMSCRIPTEN__
#include "platform/storage/web/BrowserFileSystem.h"
#endif

namespace Platform {

namespace {

// Read from the save writer's thread as well as the main thread.
std::atomic<FileSystem*> s_TestFiles{nullptr};

}  // namespace

FileSystem& FileSystem::Current() {
#ifdef __EMSCRIPTEN__
    static BrowserFileSystem system;
#else
    static PosixFileSystem system;
#endif
    FileSystem* test = s_TestFiles.load(std::memory_order_acquire);
    return test != nullptr ? *test : system;
}

void FileSystem::SetCurrentForTests(FileSystem* files) { s_TestFiles.store(files, std::memory_order_release); }

}  // namespace Platform
