#include "platform/storage/web/BrowserFileSystem.h"

#include <sys/stat.h>

extern "C" void spiralmint_flush_saves();  // web/library.js

namespace Platform {

// A durable write ends with its folder's flush, once the new file has its name: that is when
// the folder goes to IndexedDB. A file's own flush comes earlier, before the rename.
int BrowserFileSystem::Sync(int fd) {
    const int code = PosixFileSystem::Sync(fd);
    struct stat info {};
    if (PosixFileSystem::Status(fd, info) == 0 && S_ISDIR(info.st_mode)) {
        spiralmint_flush_saves();
    }
    return code;
}

}  // namespace Platform
