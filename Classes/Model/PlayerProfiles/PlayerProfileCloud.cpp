// Keeping the three slots in step with their copies in the host's cloud service. Nothing in a reply is trusted.

#include <algorithm>
#include <ctime>

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Platform/NDKPlayerProfile.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr int kStatusSuccess = 1;

void announceAllResolved() {
    NotificationCenter::shared().postNotification(kCloudResolvedNotification);
}

// A slot without a stamp has no known age, so handle2LocalAndCloudProfiles settles it without
// comparing dates.
bool isStamped(const Value& profile) {
    return !profile["TimeStamp"].asString().empty();
}

}  // namespace

void PlayerProfile::checkUserICloudPreferenceAndSetupIfNecessary() {
    if (UserDefaults::shared().getBool(Setting::kCloudEnabled)) {
        setUpProfileWithiCloudAlreadyEnabled();
    } else {
        setisCloudEnabled(false);
    }
}

// Sets the flag directly instead of going through setisCloudEnabled: the stored preference is
// already on, so no switch notification is posted and nothing is written back.
void PlayerProfile::setUpProfileWithiCloudAlreadyEnabled() {
    reload();
    cloudEnabled_ = true;
    loadPlayers();
}

void PlayerProfile::loadPlayers() {
    NDKPlayerProfile::sharedInstance().loadAllProfilesFromCloud();
}

void PlayerProfile::setisCloudEnabled(bool enabled) {
    NotificationCenter& notifications = NotificationCenter::shared();
    if (enabled) {
        notifications.addObserver(*this, kPlayerLoadedNotification, [this](Object*) { loadPlayers(); });
    } else {
        notifications.removeAllObservers(*this);
    }
    // Comes before the early return, so the slot is reloaded even when the switch keeps its
    // position.
    reload();
    if (enabled == cloudEnabled_) return;

    // The flag changes before the notification goes out, so an observer that asks for it sees the
    // new state.
    cloudEnabled_ = enabled;
    notifications.postNotification(kCloudSwitchNotification);
    UserDefaults::shared().setBool(Setting::kCloudEnabled, enabled);
}

void PlayerProfile::onStateLoadedManyProfilesCallBack(const Value& reply) {
    if (reply["Status"].asInt() != kStatusSuccess) {
        // A failed load turns the cloud off altogether. The announcement still follows, so whoever
        // waits for the slots to be settled is not left waiting.
        setisCloudEnabled(false);
        announceAllResolved();
        return;
    }

    // The reply covers all slots, so the count starts afresh. Each handle2LocalAndCloudProfiles
    // call that has to ask the player adds one, and onStateResolvedCallBack takes them off again.
    numberOfConflicts_ = 0;
    if (const Value& cloud = reply["Profiles"]; !cloud.entries().empty()) {
        // Must precede the merge, so that the local copies compared below include the latest
        // changes.
        writePendingChanges();
        for (int slot = 0; slot < kSlotCount; ++slot)
            mergeSlot(loadLocalProfileWithSlot(slot), cloud[std::to_string(slot)], slot);
        reload();
    }
    if (numberOfConflicts_ == 0) announceAllResolved();
}

// Chooses by which copies are usable. With a bad cloud copy a named local profile is uploaded;
// with only the cloud copy good it is saved locally; with both good the stamps decide. With
// neither, the slot is left as it is.
void PlayerProfile::mergeSlot(const Value& local, const Value& cloud, int slot) {
    if (!checkValidCloudProfile(cloud, slot)) {
        wasDamaged_[slot] = false;  // there is no better copy to protect
        if (checkValidLocalProfile(local)) upload(slot, local);
    } else if (checkValidLocalProfile(local)) {
        handle2LocalAndCloudProfiles(local, cloud, slot);
    } else {
        saveProfileToLocalWithSlot(slot, cloud);
    }
}

// A stamped copy beats an unstamped one, and two unstamped copies are left alone. With both
// stamped, the local one wins only if it is at least as recent and already carries the sync mark.
// Local 2000 against cloud 1500 uploads when IsCloudSync is 1 but asks the player when it is not;
// local 1000 against 1500 asks in either case.
void PlayerProfile::handle2LocalAndCloudProfiles(const Value& local, const Value& cloud, int slot) {
    if (!local.isDictionary() || !cloud.isDictionary()) return;

    if (!isStamped(cloud)) {
        if (isStamped(local)) upload(slot, local);
    } else if (!isStamped(local)) {
        saveProfileToLocalWithSlot(slot, cloud);
    } else if (compare2Dates(local["TimeStamp"], cloud["TimeStamp"]) >= 0 && local["IsCloudSync"].asInt() == 1) {
        upload(slot, local);
    } else {
        ++numberOfConflicts_;
        NDKPlayerProfile::sharedInstance().showConflictAlertFromTheAppAnalysis(local, cloud, slot);
    }
}

// Saves the chosen profile and counts one conflict off, announcing at zero. With two conflicts
// open, the first answer leaves 1 and the second announces. An unusable reply saves nothing but
// still counts, or the announcement would never come.
void PlayerProfile::onStateResolvedCallBack(const Value& reply) {
    const std::optional<int> slot = SlotFiles::slotNamedBy(reply["Slot"]);
    if (slot && SlotFiles::isWholeProfile(reply["Profile"])) {
        saveProfileToLocalWithSlot(*slot, reply["Profile"]);
        // Marked FromServer, the profile is saved but answers no conflict, so the count stays.
        if (reply["FromServer"].asInt() == 1) return;
    }
    if (slot == currentSlot_) reload();

    numberOfConflicts_ = std::max(numberOfConflicts_ - 1, 0);
    if (numberOfConflicts_ == 0) announceAllResolved();
}

void PlayerProfile::onStateLoadedFromCloud(const Value& reply) {
    const std::optional<int> slot = SlotFiles::slotNamedBy(reply["Slot"]);
    const Value& cloud = reply["Profile"];
    if (!slot || !SlotFiles::isWholeProfile(cloud)) return;

    writePendingChanges();
    const Value local = loadLocalProfileWithSlot(*slot);
    // The cloud copy does not belong to this slot, so the local one replaces it, unless the local
    // file was damaged and the cloud may hold the better progress.
    if (SlotFiles::slotNamedBy(cloud["SlotKey"]) != slot) {
        if (!local.isNull() && !wasDamaged_[*slot]) upload(*slot, local);
    } else if (local.isNull()) {
        saveProfileToLocalWithSlot(*slot, cloud);
    } else {
        handle2LocalAndCloudProfiles(local, cloud, *slot);
    }
    if (slot == currentSlot_) reload();
}

void PlayerProfile::upload(int slot, Value profile) {
    NDKPlayerProfile::sharedInstance().saveProfileToCloud(slot, profile);
    // The file needs the cloud's marks too, or it would conflict with its own upload at the next launch.
    saveProfileToLocalWithSlot(slot, std::move(profile));
}

// Ignores an unknown slot or an incomplete profile. Whatever is saved here gets the sync mark,
// which later lets a newer local copy upload without asking.
void PlayerProfile::saveProfileToLocalWithSlot(int slot, Value profile) {
    if (!SlotFiles::isSlot(slot) || !SlotFiles::isWholeProfile(profile)) return;
    profile.set("IsCloudSync", true);
    wasDamaged_[slot] = false;

    // The loaded slot must change in memory as well; writing only its file would leave the old
    // progress in profile_.
    if (slot == currentSlot_) {
        profile_ = std::move(profile);
        setupUpgradesProperties();
        writeCurrentSlot();
    } else {
        SlotFiles::write(slot, profile);
    }
}

bool PlayerProfile::checkValidLocalProfile(const Value& profile) {
    return !profile["PlayerName"].asString().empty();
}

bool PlayerProfile::checkValidCloudProfile(const Value& profile, int slot) {
    return SlotFiles::isWholeProfile(profile) && SlotFiles::slotNamedBy(profile["SlotKey"]) == slot &&
           checkValidLocalProfile(profile);
}

// Gives 1, 0 or -1. Fractions are dropped, so 100.9 and 100.2 count as equal.
int PlayerProfile::compare2Dates(const Value& first, const Value& second) {
    // As doubles, since stamps outgrow an int in 2038.
    const double lead = std::trunc(first.asDouble()) - std::trunc(second.asDouble());
    return (lead > 0) - (lead < 0);
}

std::int64_t PlayerProfile::currentDateTime() {
    return std::time(nullptr);
}

// Local time without padding, such as "2024:3:5 - 7:4:9". tm_year counts from 1900 and tm_mon from
// 0, hence the additions. Empty if the moment cannot be converted.
std::string PlayerProfile::stringFromDateTime(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm date{};
    if (!localtime_r(&moment, &date)) return {};
    return format("%d:%d:%d - %d:%d:%d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min,
                  date.tm_sec);
}

}  // namespace ombrelast
