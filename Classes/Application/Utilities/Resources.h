#pragma once

// The game has three sets of art, one for each display class. These functions say which set is in use, name its
// files, and find files in the data folder.

#include "Classes/Prelude.h"

namespace ombrelast {

/// Chosen by the frame's height in pixels: below 320, below 800, or more.
enum class ResolutionDisplay { Small = 0, Medium = 1, Large = 2 };

ResolutionDisplay resolutionDisplayForFrame(Size frame);

/// The device scale: 0.5, 1 or 2. Lengths and speeds are written for the medium class and multiplied by it. It is
/// fixed by the first call.
float typeDevice();
/// Whether the large class is in use, for which some screens have a layout of their own.
inline bool isIpadHD() {
    return typeDevice() > 1;
}

/// Adds a sprite sheet of the display class in use: `loadSheet("common")` or `loadSheet("common.plist")`.
bool loadSheet(const std::string& name);
/// Undoes one `loadSheet`.
void unloadSheet(const std::string& name);

/// The sheets of one screen, by their plain names. They are unloaded when this is destroyed.
class ScreenSheets {
public:
    bool load(const std::string& name);
    void clear() { lease_.clear(); }

private:
    SheetLease lease_;
};

namespace Utils {

/// A value that is no display class leaves the suffixes as they were.
void setResolutionDisplay(ResolutionDisplay display);
ResolutionDisplay getResolutionDisplay();
/// "-hd.plist" and "-hd.png" in the medium class; empty before launch.
const std::string& getExtensionPlist();
const std::string& getExtensionImage();

/// The name up to its last "." with the display class's suffix: "common.plist" and "common" give "common-hd.plist".
std::string getResourcePlistByResolutionDisplay(std::string_view name);
std::string getResourceImageByResolutionDisplay(std::string_view name);
/// The full path of the display class's sheet of a plain name in a folder of the data: ("Images/Game/Enemies",
/// "enemy_type01") gives ".../Images/Game/Enemies/enemy_type01-hd.plist" in the medium class.
std::string sheetPath(std::string_view folder, const std::string& name);
/// These two cut at the first ".": "mainmenu.pvr.ccz" gives "mainmenu-hd.pvr.ccz".
std::string getResourceCCZByResolutionDisplay(std::string_view name);
std::string getResourcePVRByResolutionDisplay(std::string_view name);

/// A frame showing the whole picture. Null when it cannot be loaded.
Ref<SpriteFrame> createSpriteFrameFromImage(const std::string& file);
/// 1 in the large class, else 0.5.
float getkIpadToIphoneFactor();

/// The data folder, ending in "/", followed by `name`.
std::string getPathStoreGame(std::string_view name = {});
/// The full path of a file in the data folder; a leading "Assets/" is dropped.
std::string configPath(std::string_view path);
/// The full path of one of the player's own files.
std::string savePath(std::string_view name);

/// Both take the name of one of the player's own files. Deleting a file that is not there succeeds.
bool fileExists(std::string_view name);
bool fileDeleted(std::string_view name);
bool isExistsForFullPath(const std::string& path);
/// The names in a folder that end with `extension` and are longer than it.
std::vector<std::string> getFileOfType(const std::string& folder, std::string_view extension);

std::string lastPathCompoent(std::string_view path);
std::string stringByDeletingPathExtension(std::string_view path);

/// The host's version name and code; empty until it has told them.
const std::string& getAppVersion();
void setAppVersion(std::string version);
const std::string& getBuildNumber();
void setBuildNumber(std::string number);

}  // namespace Utils
}  // namespace ombrelast
