#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Where the game's files are: the read-only data folder with its search paths, and the folder for the player's saves.
/// The host sets both folders before the application starts.
class FileSystem {
public:
    static FileSystem& shared();

    /// Both folders are absolute and end in "/".
    const std::string& getDataFolder() const { return dataFolder_; }
    void setDataFolder(const std::string& folder);
    /// Holds the profiles and the user defaults. It is the data folder unless the host names another.
    const std::string& getSavesFolder() const { return savesFolder_.empty() ? dataFolder_ : savesFolder_; }
    void setSavesFolder(const std::string& folder);

    /// The folders in which names are looked up, in order; a relative one lies in the data folder. The data folder
    /// itself is always tried last.
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> folders);

    /// The full path of the first match, for a file that may well be absent. An absolute name bypasses the search
    /// paths, and a ".pvr.ccz" name stands for the PNG of the same stem.
    std::optional<std::string> find(const std::string& name);
    bool exists(const std::string& name) { return find(name).has_value(); }
    /// As `find`, for a file that should be there: a missing one is reported as a problem.
    std::optional<std::string> require(const std::string& name);
    /// The bytes of a file that should be there.
    std::optional<std::string> read(const std::string& name);

    /// Forgets where relative names were found, or that they were not.
    void purgeCache() { lookUps_.clear(); }

private:
    std::optional<std::string> search(const std::string& name) const;

    std::string dataFolder_;
    std::string savesFolder_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::optional<std::string>> lookUps_;
};

}  // namespace engine
