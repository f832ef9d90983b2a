/*
 * Maps each slot number to a property list and decides whether its contents can be used. Reading
 * checks that the file exists and holds a whole profile, so a caller gets either that or null.
 * Writing checks only the slot number, so the contents are the caller's concern. Nothing is cached
 * between calls.
 */
#include "Classes/Model/PlayerProfiles/SlotFiles.h"

#include <algorithm>
#include <filesystem>

#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast::SlotFiles {
namespace {

constexpr const char* kDifficultyKeys[] = {"Difficulty_Easy_Lives",    "Difficulty_Medium_Lives",
                                           "Difficulty_Hard_Lives",    "Difficulty_Easy_HP_Mod",
                                           "Difficulty_Medium_HP_Mod", "Difficulty_Hard_HP_Mod"};

struct UpgradeGroup {
    const char* name;
    size_t leastSize;
};
// Minimums, not exact sizes: a group with more upgrades still passes, one with fewer makes the
// whole profile unusable.
constexpr UpgradeGroup kUpgradeGroups[] = {{"General", 5},   {"CannonTower", 5}, {"Bombard", 5},    {"DroneTower", 4},
                                           {"ChemTower", 5}, {"GrapeTower", 5},  {"VoodooTower", 5}};

std::string pathOf(int slot) {
    return Utils::savePath(fileName(slot));
}

// The error code keeps a failed lookup from throwing; it counts as not there.
bool isTaken(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

std::optional<int> slotNamedBy(const Value& value) {
    const int number = value.asInt();
    // The comparison rejects values that merely convert to a slot number, such as 1.5 becoming 1.
    return isSlot(number) && value == Value(number) ? std::optional(number) : std::nullopt;
}

std::string fileName(int slot) {
    return format("PLAYER_DATA_%d.plist", slot);
}

bool exists(int slot) {
    return isSlot(slot) && isTaken(pathOf(slot));
}

bool isWholeProfile(const Value& profile) {
    const auto hasSetting = [&](const char* key) { return profile[key].isText(); };
    const auto hasGroup = [&](const UpgradeGroup& group) {
        const Value::Array& upgrades = profile["TowerUpgrades"][group.name].items();
        return upgrades.size() >= group.leastSize && std::ranges::all_of(upgrades, &Value::isDictionary);
    };
    return std::ranges::all_of(kDifficultyKeys, hasSetting) && std::ranges::all_of(kUpgradeGroups, hasGroup);
}

Value read(int slot) {
    if (!exists(slot)) return {};
    const Value profile = readPropertyList(pathOf(slot));
    return isWholeProfile(profile) ? profile : Value();
}

bool write(int slot, const Value& profile) {
    return isSlot(slot) && writePropertyList(profile, pathOf(slot));
}

void setAside(int slot) {
    const std::string path = pathOf(slot);
    std::string refuge;
    int attempt = 0;
    // Renaming could replace an earlier refuge, so numbers are tried from 1 until one is free.
    do {
        refuge = format("%s.damaged-%d", path.c_str(), ++attempt);
    } while (isTaken(refuge));

    std::error_code error;
    std::filesystem::rename(path, refuge, error);
    if (error) {
        logWarning("%s is damaged and cannot be set aside: %s", path.c_str(), error.message().c_str());
    } else {
        logWarning("%s is damaged and was set aside as %s", path.c_str(), refuge.c_str());
    }
}

}  // namespace ombrelast::SlotFiles
