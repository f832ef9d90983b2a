#pragma once

#include <string>

namespace ombrelast {

/// Where the build bakes the content, found from the place of the running program.
std::string bakedDataFolder();

/// False when the folder is missing or is not a baked data folder, such as the sources of the content or an empty one.
bool isUsableDataFolder(const std::string& folder);

/// Such as "1.2.0".
std::string versionName();
/// A number that grows with every version.
int versionCode();

}  // namespace ombrelast
