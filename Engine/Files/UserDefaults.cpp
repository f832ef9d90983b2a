/*
 * Reads and changes settings held in memory as one `Value`, loaded from a property list and
 * written back to it. The getters and `set` go through `settings()`, which loads again when the
 * saves folder differs from the last call's.
 */
#include "Engine/Files/UserDefaults.h"

#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"

namespace engine {

UserDefaults& UserDefaults::shared() {
    static auto& defaults = *new UserDefaults;
    return defaults;
}

bool UserDefaults::getBool(std::string_view key, bool fallback) {
    const Value& value = settings()[key];
    return value.isText() ? value.asBool() : fallback;
}

int UserDefaults::getInt(std::string_view key, int fallback) {
    const Value& value = settings()[key];
    return value.isText() ? value.asInt() : fallback;
}

std::string UserDefaults::getString(std::string_view key, const std::string& fallback) {
    const Value& value = settings()[key];
    return value.isText() ? value.asString() : fallback;
}

const Value& UserDefaults::settings() {
    const std::string& folder = FileSystem::shared().getSavesFolder();
    const std::string path = folder.empty() ? "" : folder + "UserDefaults.plist";
    // With no saves folder from the start both paths are empty, so nothing is loaded.
    if (path != path_) {
        path_ = path;
        settings_ = isReadableFile(path_) ? readPropertyList(path_) : Value();
    }
    return settings_;
}

void UserDefaults::set(std::string_view key, Value value) {
    if (settings()[key] == value) return;
    // The comparison above has called `settings()`, so `settings_` and `path_` already belong to
    // the current folder.
    settings_.set(key, std::move(value));
    if (!path_.empty()) writePropertyList(settings_, path_);
}

}  // namespace engine
