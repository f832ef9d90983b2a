#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace baker {

/// The content folder as one bake sees it: each file is read once and shared between threads.
class Sources {
public:
    explicit Sources(std::filesystem::path folder);

    /// Null when there is no such file.
    const std::string* read(const std::string& path);
    /// The sorted paths below `folder` that end in `suffix`.
    std::vector<std::string> list(const std::string& folder, const std::string& suffix) const;

    /// A digest of what a query finds: a path asks for that file's bytes, "folder*suffix" for the names listed.
    std::string digest(const std::string& query);

private:
    struct File {
        std::string bytes;
        std::string digest;
    };
    const File* load(const std::string& path);

    std::filesystem::path folder_;
    std::vector<std::string> paths_;
    std::mutex mutex_;
    std::map<std::string, File> files_;
};

}  // namespace baker
