/*
 * Makes a uniquely named folder, writes files under its path, and deletes the tree on destruction.
 */
#include "Tests/Support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Engine/Files/File.h"

namespace engine {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "ombrelast-XXXXXX") {
    // mkdtemp replaces the X's in place and needs them last, so the slash comes afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make the temporary folder " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view bytes) const {
    if (!writeFileSafely(path_ + name, bytes)) throw std::runtime_error("cannot write " + path_ + name);
    return path_ + name;
}

}  // namespace engine
