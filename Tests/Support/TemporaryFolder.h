#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An empty folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends in "/".
    const std::string& path() const { return path_; }
    /// Writes a file below the folder, making the folders on the way, and answers its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace engine
