/*
 * Lists the content folder once at the start and answers later queries from that list, loading
 * contents on first use. paths_ does not change after the constructor, so list needs no lock;
 * files_ grows while jobs run and is touched only in load, under the mutex.
 */
#include "Baker/Core/Sources.h"

#include <algorithm>

#include "Baker/Core/Error.h"
#include "Baker/Core/Files.h"

namespace baker {

namespace fs = std::filesystem;

Sources::Sources(fs::path folder) : folder_(std::move(folder)) {
    if (!fs::is_directory(folder_)) throw Error({folder_.string()}, "no such folder");
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_regular_file()) paths_.push_back(entry.path().lexically_relative(folder_).generic_string());
    }
    // load finds paths by binary search, and the digest of a listing depends on its order.
    std::ranges::sort(paths_);
}

const std::string* Sources::read(const std::string& path) {
    const File* file = load(path);
    return file ? &file->bytes : nullptr;
}

std::vector<std::string> Sources::list(const std::string& folder, const std::string& suffix) const {
    // The added slash keeps the folder "Sounds" from matching "SoundsOld/a.json".
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> found;
    for (const auto& path : paths_) {
        if (path.starts_with(prefix) && path.ends_with(suffix)) found.push_back(path);
    }
    return found;
}

std::string Sources::digest(const std::string& query) {
    if (const auto star = query.find('*'); star != query.npos) {
        std::string names;
        // Only names go in, so a file added or removed below the folder changes the digest and an
        // edited one does not.
        for (const auto& path : list(query.substr(0, star), query.substr(star + 1))) names += path + "\n";
        return digestOf(names);
    }
    const File* file = load(query);
    return file ? file->digest : "absent";
}

const Sources::File* Sources::load(const std::string& path) {
    // Held while the file is read, so two threads that want the same file do not both load it. The
    // returned pointer stays good after the unlock because a map does not move its entries and
    // none is erased.
    const std::lock_guard lock(mutex_);
    if (const auto found = files_.find(path); found != files_.end()) return &found->second;
    if (!std::ranges::binary_search(paths_, path)) return nullptr;
    const auto bytes = readFile(folder_ / path);
    if (!bytes) return nullptr;
    return &(files_[path] = {*bytes, digestOf(*bytes)});
}

}  // namespace baker
