/*
 * Builds a map marker that carries the animations of every flag type, and picks one by type and
 * requested action through two tables indexed by the enums.
 */
#include "Classes/Scenes/WorldMap/MapFlag.h"

namespace ombrelast {
namespace {

constexpr float kFrameSeconds = 0.125f;

// Frames are given as first and last: "2-8" is seven frames, "1-1" a single still one.
constexpr struct {
    const char* name;
    const char* basename;
    const char* frames;
} kAnimations[] = {
    {"knife_cross", "knife", "1-1"},   {"knife_idle", "knife", "8-8"},         {"knife_shake", "knife", "2-8"},
    {"knife_falling", "knife", "9-9"}, {"easy_idle", "easy", "1-7"},           {"medium_idle", "medium", "1-7"},
    {"hard_idle", "hard", "1-7"},      {"challenge_idle", "challenge", "1-6"},
};

/// By `FlagAnim`.
constexpr const char* kKnifeAnimations[] = {"knife_idle", "knife_shake", "knife_falling", "knife_cross"};
/// By `FlagType`.
constexpr const char* kIdleAnimations[] = {"knife_idle", "easy_idle", "medium_idle", "hard_idle", "challenge_idle"};

}  // namespace

Ref<MapFlag> MapFlag::createWithFlagType(FlagType type) {
    const auto flag = make<MapFlag>();
    return flag->initWithFlagType(type) ? flag : nullptr;
}

bool MapFlag::initWithFlagType(FlagType type) {
    if (!initWithBasename("")) return false;
    type_ = type;
    // All eight animations are added whatever the type, so setFlagType can change it later without
    // loading more.
    for (const auto& [name, basename, frames] : kAnimations)
        addAnimationWithName(name, basename, kFrameSeconds, frames);
    setAnchorPoint(kFoot);
    return true;
}

void MapFlag::playAnim(FlagAnim anim) {
    if (type_ == FlagType::Knife) {
        animateByName(kKnifeAnimations[static_cast<int>(anim)], 1);
    } else if (anim == FlagAnim::Idle) {
        // The tables must follow the enum's order: Medium is 2 and finds "medium_idle". Entry 0
        // only holds the knife's place, since knives took the branch above. The random start keeps
        // neighbouring flags from waving in step.
        animateRandomStartByName(kIdleAnimations[static_cast<int>(type_)]);
    }
}

}  // namespace ombrelast
