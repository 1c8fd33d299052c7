/*
 * Makes a uniquely named temporary folder on construction and deletes it on destruction.
 */
#include "e2e/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "spiralmint-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a scratch folder: " +
                                 std::string(std::strerror(errno)));
    }
    m_Path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
