#pragma once

#include "platform/storage/PosixFileSystem.h"

namespace Platform {

// The file system of a web page: files live in the page's memory, and the data folder is copied
// to the browser's IndexedDB when a durable write flushes its folder, its last step (the page's
// side, web/page.js, runs one copy at a time and one more when asked meanwhile).
class BrowserFileSystem : public PosixFileSystem {
public:
    int Sync(int fd) override;
};

}  // namespace Platform
