#include "Hosts/Common/Installation.h"

#include <filesystem>

#include "Engine/Core/Text.h"
#include "Engine/Files/File.h"

namespace ombrelast {
namespace {

/// The game reads its texts before anything else, and the baker always writes them.
constexpr const char* kTextsFolder = "Localization";

}  // namespace

std::string bakedDataFolder() {
    // Programs are built into build/<preset>/bin.
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (program.parent_path() / "../../data/").lexically_normal();
}

bool isUsableDataFolder(const std::string& folder) {
    return !engine::listFolder((std::filesystem::path(folder) / kTextsFolder).string()).empty();
}

std::string versionName() {
    return engine::format("%d.%d.%d", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
}

int versionCode() {
    return VERSION_MAJOR * 10000 + VERSION_MINOR * 100 + VERSION_PATCH;
}

}  // namespace ombrelast
