// Choosing, loading and saving slots.

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Platform/NDKPlayerProfile.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast {

PlayerProfile& PlayerProfile::sharedInstance() {
    static PlayerProfile profile;
    return profile;
}

PlayerProfile::PlayerProfile() {
    // The slot has to be known before anything is loaded from it.
    setPlayerSlot();
    loadProfile();
}

Value PlayerProfile::createNewPlayer() {
    return loadPropertyList("DefaultPlayerProfile.plist");
}

Value PlayerProfile::parserProfileFromSDCard(const std::string& fileName) {
    const Value content = readPropertyList(Utils::savePath(fileName));
    return content.isDictionary() ? content : Value();
}

void PlayerProfile::setPlayerSlot() {
    // A stored setting that names no slot falls back to slot 0.
    currentSlot_ = SlotFiles::slotNamedBy(UserDefaults::shared().getString(Setting::kCurrentSlot)).value_or(0);
}

void PlayerProfile::loadProfile() {
    adopt(openSlot(currentSlot_));
}

void PlayerProfile::reload() {
    const int previousSlot = currentSlot_;
    // Pending changes must be written before the slot number changes, or they would land in the
    // other slot's file.
    const bool written = writePendingChanges();
    setPlayerSlot();
    // While the disk refuses, memory holds the only copy of the latest progress.
    if (written || currentSlot_ != previousSlot) loadProfile();
}

void PlayerProfile::loadPlayerWithSlotNumber(int slot) {
    if (!SlotFiles::isSlot(slot)) return;
    // The choice travels through the user defaults, because reload takes the slot from there.
    UserDefaults::shared().setInt(Setting::kCurrentSlot, slot);
    reload();
}

Value PlayerProfile::loadLocalProfileWithSlot(int slot) {
    Value profile = SlotFiles::read(slot);
    // A missing file is simply an empty slot. One that exists but cannot be read is moved aside
    // and flagged, and the flag stops later uploads of what replaces it.
    if (profile.isNull() && SlotFiles::exists(slot)) {
        SlotFiles::setAside(slot);
        wasDamaged_[slot] = true;
    }
    return profile;
}

Value PlayerProfile::openSlot(int slot) {
    Value profile = loadLocalProfileWithSlot(slot);
    if (profile.isNull()) {
        profile = createNewPlayer();
        // A default that is not a whole profile is never written, nor is a file that is still in
        // place overwritten.
        if (SlotFiles::isWholeProfile(profile) && !SlotFiles::exists(slot)) SlotFiles::write(slot, profile);
    }
    return profile;
}

void PlayerProfile::adopt(Value profile) {
    // Both copies start out equal, so a fresh load counts as having nothing to save. The cached
    // upgrade values are read from the new profile and must follow it.
    profile_ = savedProfile_ = std::move(profile);
    setupUpgradesProperties();
}

bool PlayerProfile::resetSlot(int slot) {
    if (!SlotFiles::exists(slot) || !Utils::fileDeleted(SlotFiles::fileName(slot))) return false;
    // Or the next save would bring the deleted player back.
    if (slot == currentSlot_) adopt(createNewPlayer());
    return true;
}

std::string PlayerProfile::nameInSlot(int slot) {
    if (!SlotFiles::isSlot(slot)) return {};
    reload();
    // Asking for another slot's name goes through openSlot, which can create that slot's file.
    return slot == currentSlot_ ? getPlayerName() : openSlot(slot)["PlayerName"].asString();
}

bool PlayerProfile::playerNameIsBlankForSlot(int slot) {
    return nameInSlot(slot).empty();
}

std::string PlayerProfile::playerNameForSlot(int slot) {
    const std::string name = nameInSlot(slot);
    return name.empty() ? localized("PLAYER_PROFILE_EMPTY_SLOT") : name;
}

void PlayerProfile::saveProfileAndCloseDocument() {
    // The file and its upload must be the same, or the next launch would see a conflict between them.
    const bool uploads = cloudEnabled_ && !wasDamaged_[currentSlot_];
    profile_.set("TimeStamp", currentDateTime());
    // Stamp and mark are set before the write, so that file and upload both carry them.
    if (uploads) NDKPlayerProfile::markForCloud(currentSlot_, profile_);

    writeCurrentSlot();
    if (uploads) NDKPlayerProfile::sharedInstance().saveProfileToCloud(currentSlot_, profile_);
}

void PlayerProfile::savePendingChanges() {
    // Saving always sets a new time stamp, so this check keeps an unchanged profile from being
    // written and uploaded again.
    if (profile_ != savedProfile_) saveProfileAndCloseDocument();
}

bool PlayerProfile::writePendingChanges() {
    return profile_ == savedProfile_ || writeCurrentSlot();
}

bool PlayerProfile::writeCurrentSlot() {
    if (!SlotFiles::write(currentSlot_, profile_)) return false;
    // Updated only after a successful write, so that failed changes stay pending for the next
    // attempt.
    savedProfile_ = profile_;
    return true;
}

void PlayerProfile::storeAndSave(std::string_view key, Value value) {
    // The save writes the whole profile, and so also takes along earlier changes that were only
    // set in memory.
    profile_.set(key, std::move(value));
    saveProfileAndCloseDocument();
}

}  // namespace ombrelast
