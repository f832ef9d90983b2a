/*
 * Stores profiles as property lists in a folder that stands in for an online service. Both reading
 * and writing get their path from `fileOf`, whose empty result stops a save. `connect` makes the
 * folder; `load` and `save` do not, so it comes first.
 */
#include "Hosts/Desktop/CloudFolder.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Files/File.h"
#include "Engine/Files/PropertyList.h"

namespace ombrelast {

using namespace engine;

CloudFolder::CloudFolder(const std::string& path) : path_(withTrailingSlash(path)) {}

bool CloudFolder::connect() const {
    if (path_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) logWarning("Cannot use %s as the cloud: %s", path_.c_str(), error.message().c_str());
    return !error;
}

Value CloudFolder::load(const std::string& slot) const {
    const std::string file = fileOf(slot);
    if (!isReadableFile(file)) return Value::dictionary();
    if (Value profile = readPropertyList(file); profile.isDictionary()) return profile;
    std::error_code ignored;
    // Moved out of the way, the bad file is not met by the next load, and a later save cannot
    // overwrite it.
    std::filesystem::rename(file, file + ".damaged", ignored);
    return Value::dictionary();
}

void CloudFolder::save(const std::string& slot, const Value& profile) const {
    const std::string file = fileOf(slot);
    if (!file.empty() && profile.isDictionary()) writePropertyList(profile, file);
}

std::string CloudFolder::fileOf(const std::string& slot) const {
    // The slot becomes part of a file name, so it must match the list: "1" in "/c/" gives
    // "/c/CLOUD_PROFILE_1.plist", while "3" gives nothing.
    const bool isSlot = std::ranges::find(kSlots, slot) != std::end(kSlots);
    return isSlot && !path_.empty() ? path_ + "CLOUD_PROFILE_" + slot + ".plist" : std::string();
}

}  // namespace ombrelast
