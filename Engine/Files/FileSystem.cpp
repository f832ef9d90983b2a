/*
 * Turns the names of game files into full paths and remembers the results. `read` relies on
 * `require`, which relies on `find`; that asks `search` only for relative names it has not met
 * since the last purge. Changing the data folder or the search paths clears the memory, because
 * its paths were built from them.
 */
#include "Engine/Files/FileSystem.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Files/File.h"

namespace engine {
namespace {

constexpr std::string_view kCompressedTextureSuffix = ".pvr.ccz";

bool isAbsolute(const std::string& path) {
    return path.starts_with('/');
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    return withTrailingSlash(std::filesystem::absolute(folder, error).lexically_normal());
}

/// The name under which a file is really stored. Doubled slashes go, so that one file has one path in the caches.
std::string storedName(std::string name) {
    // "ui/hero.pvr.ccz" becomes "ui/hero.png".
    if (name.ends_with(kCompressedTextureSuffix)) {
        name.replace(name.size() - kCompressedTextureSuffix.size(), std::string::npos, ".png");
    }
    // The search resumes at the same place after each erased slash, so "a///b" shrinks to "a/b".
    for (size_t at = name.find("//"); at != std::string::npos; at = name.find("//", at)) name.erase(at, 1);
    return name;
}

std::optional<std::string> pathIfReadable(const std::string& name) {
    std::string path = storedName(name);
    return isReadableFile(path) ? std::optional(std::move(path)) : std::nullopt;
}

}  // namespace

FileSystem& FileSystem::shared() {
    // The object is never destroyed, so code that runs during program exit can still use it.
    static auto& fileSystem = *new FileSystem;
    return fileSystem;
}

void FileSystem::setDataFolder(const std::string& folder) {
    dataFolder_ = absoluteFolder(folder);
    purgeCache();
}

void FileSystem::setSavesFolder(const std::string& folder) {
    savesFolder_ = absoluteFolder(folder);
}

void FileSystem::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
    purgeCache();
}

std::optional<std::string> FileSystem::find(const std::string& name) {
    // Absolute names are checked on disk each time, so files that come and go are noticed.
    if (isAbsolute(name)) return pathIfReadable(name);
    const auto [lookUp, isNew] = lookUps_.try_emplace(name);
    // A failed search is remembered as well: a file added later under this name is not found until
    // `purgeCache`.
    if (isNew) lookUp->second = search(name);
    return lookUp->second;
}

std::optional<std::string> FileSystem::require(const std::string& name) {
    std::optional<std::string> path = find(name);
    if (!path) reportProblem("Missing file %s", name.c_str());
    return path;
}

std::optional<std::string> FileSystem::read(const std::string& name) {
    const std::optional<std::string> path = require(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> FileSystem::search(const std::string& name) const {
    // The first readable match wins. With the data folder "/game/data/" and the search path "hd",
    // "a.png" is tried as "/game/data/hd/a.png" and then as "/game/data/a.png".
    for (const std::string& folder : searchPaths_) {
        const std::string prefix = withTrailingSlash(isAbsolute(folder) ? folder : dataFolder_ + folder);
        if (auto path = pathIfReadable(prefix + name)) return path;
    }
    return pathIfReadable(dataFolder_ + name);
}

}  // namespace engine
