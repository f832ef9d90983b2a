/*
 * Turns plain names into file names and paths that carry the suffix of the art set in use.
 * setResolutionDisplay fills the shared `naming` record and the name builders read it, so it has
 * to run before a sheet is named or loaded; until then a name loses its extension and gains
 * nothing. typeDevice goes by the view's frame instead and keeps its own cached answer. Data files
 * and the player's saves start from separate folders.
 */
#include "Classes/Application/Utilities/Resources.h"

#include "Classes/Application/Text/Fonts.h"

namespace ombrelast {
namespace {

// Both limits belong to the class above them: a height of 800 is Large and 320 is Medium.
constexpr float kLargeFrameHeight = 800;
constexpr float kMediumFrameHeight = 320;

struct DisplayClass {
    float scale;
    const char* marker;  // stands between a file's stem and its extension
};
// Indexed by the value of ResolutionDisplay, so the order here must follow that enum.
constexpr std::array<DisplayClass, 3> kDisplayClasses{{{0.5f, ""}, {1, "-hd"}, {2, "-ipadhd"}}};

struct Naming {
    ResolutionDisplay display = ResolutionDisplay::Small;
    std::string sheetSuffix;
    std::string imageSuffix;
    std::string textureSuffix;
} naming;

std::string appVersion;
std::string buildNumber;

}  // namespace

ResolutionDisplay resolutionDisplayForFrame(Size frame) {
    if (frame.height >= kLargeFrameHeight) return ResolutionDisplay::Large;
    return frame.height >= kMediumFrameHeight ? ResolutionDisplay::Medium : ResolutionDisplay::Small;
}

float typeDevice() {
    // The frame is measured once, on the first call. A call made while the frame's height is still
    // 0 would fix the scale at 0.5 for the whole run.
    static const float scale =
        kDisplayClasses[static_cast<size_t>(resolutionDisplayForFrame(View::shared().getFrameSize()))].scale;
    return scale;
}

bool loadSheet(const std::string& name) {
    return SpriteFrameCache::shared().addSpriteFramesWithFile(Utils::getResourcePlistByResolutionDisplay(name));
}

// The file name is built afresh from `naming`, so the display class must be the same as when the
// sheet was loaded.
void unloadSheet(const std::string& name) {
    SpriteFrameCache::shared().removeSpriteFramesFromFile(Utils::getResourcePlistByResolutionDisplay(name));
}

bool ScreenSheets::load(const std::string& name) {
    return lease_.add(Utils::getResourcePlistByResolutionDisplay(name));
}

namespace Utils {
namespace {

enum class Dot { First, Last };

/// Only the file's own name is cut: the data folder's path may hold dots too.
std::string stemOf(std::string_view path, Dot which) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    const size_t nameStart = path.rfind('/') + 1;
    const std::string_view name = path.substr(nameStart);
    const size_t dot = which == Dot::First ? name.find('.') : name.rfind('.');
    // `dot` counts from the start of the name, so nameStart is added back. For "a.b/common.plist"
    // nameStart is 4 and dot is 6, and the first 10 characters, "a.b/common", remain.
    return std::string(dot == name.npos ? path : path.substr(0, nameStart + dot));
}

}  // namespace

void setResolutionDisplay(ResolutionDisplay display) {
    naming.display = display;
    const auto index = static_cast<size_t>(display);
    // Guards the array index below. The display itself is already stored by now, so
    // getResolutionDisplay returns even a value that is refused here.
    if (index >= kDisplayClasses.size()) return;

    const std::string marker = kDisplayClasses[index].marker;
    naming.sheetSuffix = marker + ".plist";
    naming.imageSuffix = marker + ".png";
    naming.textureSuffix = marker + ".pvr.ccz";
}

ResolutionDisplay getResolutionDisplay() {
    return naming.display;
}

const std::string& getExtensionPlist() {
    return naming.sheetSuffix;
}

const std::string& getExtensionImage() {
    return naming.imageSuffix;
}

std::string getResourcePlistByResolutionDisplay(std::string_view name) {
    return stemOf(name, Dot::Last) + naming.sheetSuffix;
}

std::string getResourceImageByResolutionDisplay(std::string_view name) {
    return stemOf(name, Dot::Last) + naming.imageSuffix;
}

std::string sheetPath(std::string_view folder, const std::string& name) {
    // The added ".plist" is what stemOf cuts off again, which protects a dot in the plain name:
    // "boss.v2" becomes "boss.v2-hd.plist" in the medium class.
    return configPath(std::string(folder) + "/" + getResourcePlistByResolutionDisplay(name + ".plist"));
}

std::string getResourceCCZByResolutionDisplay(std::string_view name) {
    // The extension has two parts, so a cut at the last dot would leave "mainmenu.pvr" as the
    // stem.
    return stemOf(name, Dot::First) + naming.textureSuffix;
}

std::string getResourcePVRByResolutionDisplay(std::string_view name) {
    return getResourceCCZByResolutionDisplay(name);
}

Ref<SpriteFrame> createSpriteFrameFromImage(const std::string& file) {
    return SpriteFrame::createWithFile(file);
}

float getkIpadToIphoneFactor() {
    return Fonts::getDeviceType() == ResolutionDisplay::Large ? 1 : 0.5f;
}

std::string getPathStoreGame(std::string_view name) {
    return FileSystem::shared().getDataFolder() + std::string(name);
}

std::string configPath(std::string_view path) {
    constexpr std::string_view kAssets = "Assets/";
    if (path.starts_with(kAssets)) path.remove_prefix(kAssets.size());
    return getPathStoreGame(path);
}

std::string savePath(std::string_view name) {
    return FileSystem::shared().getSavesFolder() + std::string(name);
}

bool fileExists(std::string_view name) {
    return isReadableFile(savePath(name));
}

bool fileDeleted(std::string_view name) {
    return removeFile(savePath(name));
}

bool isExistsForFullPath(const std::string& path) {
    return isReadableFile(path);
}

std::vector<std::string> getFileOfType(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names = listFolder(folder);
    std::erase_if(names, [extension](const std::string& name) {
        // The length test leaves out a file whose whole name is the extension, such as ".plist".
        return name.size() <= extension.size() || !name.ends_with(extension);
    });
    return names;
}

std::string lastPathCompoent(std::string_view path) {
    // A path that ends in a slash gives an empty text; one without a slash comes back whole.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string stringByDeletingPathExtension(std::string_view path) {
    return stemOf(path, Dot::Last);
}

const std::string& getAppVersion() {
    return appVersion;
}

void setAppVersion(std::string version) {
    appVersion = std::move(version);
}

const std::string& getBuildNumber() {
    return buildNumber;
}

void setBuildNumber(std::string number) {
    buildNumber = std::move(number);
}

}  // namespace Utils
}  // namespace ombrelast
