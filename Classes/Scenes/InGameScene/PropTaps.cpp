/*
 * Finds the decoration that a tap lands on and lets it answer, walking one constant table from top
 * to bottom. A row names a prop class, and may add a sound, a wider or shifted box, and a level to
 * which it is limited. For a class, the last prop in the given list is looked up and its box is
 * tested; a miss passes the tap on to the next class. The first hit ends the walk with one of
 * three answers: the three kodamas stir together, a sound plays, or the prop's own touch reaction
 * runs. No state is kept between taps, so the order of the table alone decides which of two
 * overlapping props wins.
 */
#include "Classes/Scenes/InGameScene/PropTaps.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Props/VisualProp.h"
#include "Classes/Scenes/InGameScene/HitTests.h"

namespace ombrelast {
namespace {

using Props = std::vector<Ref<VisualProp>>;

constexpr std::string_view kDragon = "DragonSmokeVisualProp";
constexpr std::string_view kKodamas[] = {"KodamaType01VisualProp", "KodamaType02VisualProp", "KodamaType03VisualProp"};
/// The dragon is painted on the background; its prop is only its smoke.
constexpr Rect kDragonArea{364.97f, -23.81f, 234, 134};

// A row without a sound leaves the answer to the prop's `didTouch`; a row with one plays it and
// does not call `didTouch`.
struct Touchable {
    std::string_view className;
    const char* sound = nullptr;
    /// Added to the origin and the size of its box.
    Rect margin = {};
    /// Empty for every level.
    std::string_view level = {};
};

/// The first row that suits the level speaks for its class, and the first class that is hit takes the tap.
constexpr Touchable kTouchables[] = {
    {kDragon},
    {"BardVisualProp"},
    {"MaidenVisualProp"},
    {"SkeletonVisualProp"},
    {kKodamas[0]},
    {kKodamas[1]},
    {kKodamas[2]},
    {"DrunkVisualProp"},
    {"OctopusNativeVisualProp"},
    {"OctopusShellVisualProp"},
    {"ZombieGardenerVisualProp"},
    {"PandaHeadVisualProp", "Panda_01a.mp3"},
    {"CrocVisualProp", "Croc_01a.mp3"},
    {"RabbitEyesVisualProp", nullptr, {-10, -15, 20, 30}},
    {"RabbitVisualProp", "Rabbit_01c.mp3"},
    {"PalmSoldierVisualProp"},
    {"UndeadSheepVisualProp"},
    {"LostArcVisualProp"},
    {"ReaperVisualProp", "prop_grim_reaper.mp3"},
    {"SeagullVisualProp", "Seagull_01b.mp3"},
    {"BatVisualProp", "Bats_01c.mp3"},
    {"SoundZoneOneVisualProp", "Viking_Hut_01c.mp3", {}, "level04.plist"},
    {"SoundZoneOneVisualProp", "Tavern_01c.mp3", {-30, 0, 20, 30}, "level05.plist"},
    {"SoundZoneOneVisualProp", "Guy_In_Plant_01a.mp3", {-30, -30, 30, 30}, "level07.plist"},
    {"SoundZoneOneVisualProp", "prop_rabbit_holygrail.mp3", {}, "level08.plist"},
    {"SoundZoneOneVisualProp", "Skeleton_01a.mp3", {}, "level09.plist"},
    {"SoundZoneOneVisualProp", "Submarine_01b.mp3", {-35, 60, 35, -20}, "level11.plist"},
    {"SoundZoneOneVisualProp"},
    {"SoundZoneTwoVisualProp", "Tavern_02a.mp3", {}, "level05.plist"},
    {"SoundZoneTwoVisualProp", "Croc_01a.mp3", {}, "level07.plist"},
    {"SoundZoneTwoVisualProp"},
    {"CastawayVisualProp", "prop_guy_on_broken_wood.mp3"},
    {"FishermanVisualProp", "prop_fisherman.mp3"},
    {"FrogVisualProp"},
};

// Searches from the back, so of several props of one class it returns the one added last. Null
// when the list holds none of that class.
VisualProp* lastOfClass(const Props& props, std::string_view className) {
    const auto found = std::find_if(props.rbegin(), props.rend(),
                                    [&](const Ref<VisualProp>& prop) { return prop->getClassName() == className; });
    return found != props.rend() ? found->get() : nullptr;
}

// The dragon is tested against its fixed area, scaled to the device, and its prop matters only by
// being there.
bool isHit(const VisualProp& prop, const Touchable& row, Point point) {
    const float s = typeDevice();
    if (row.className == kDragon) return Rect(kDragonArea.origin * s, kDragonArea.size * s).containsPoint(point);
    Rect box = prop.boundingBox();
    // Shifting the origin leaves the size alone, so a margin that is to grow a box on both sides
    // needs twice the shift in its size: {-10, -15, 20, 30} adds 10 at the left and right and 15
    // below and above. {-35, 60, 35, -20} moves the left edge out by 35 and keeps the right one,
    // while the bottom rises by 60 and the top by 40.
    box.origin += row.margin.origin * s;
    box.size.width += row.margin.size.width * s;
    box.size.height += row.margin.size.height * s;
    return touchDetectorWithObjectPosition(prop.getPosition(), box, point);
}

/// A tap on one of them stirs all three.
void stirKodamas(const Props& props) {
    SoundManager::playEffect("prop_forest_spirits.mp3", SOUND_FX_GROUP::Interface);
    for (const std::string_view className : kKodamas) {
        // A level may hold fewer than three kodamas; the absent ones are passed over.
        if (VisualProp* kodama = lastOfClass(props, className)) kodama->didTouch();
    }
}

}  // namespace

bool tapProps(const Props& props, std::string_view levelFile, Point point) {
    std::string_view testedClass;
    for (const Touchable& row : kTouchables) {
        // Only the last tested class is remembered, so rows of one class must stay next to each
        // other, with the row for all levels last. On level05.plist the first zone skips the
        // level04.plist row, tests its own, and then skips the rest of its class even after a
        // miss.
        if (row.className == testedClass || !levelFile.ends_with(row.level)) continue;
        testedClass = row.className;
        VisualProp* prop = lastOfClass(props, row.className);
        if (!prop || !isHit(*prop, row, point)) continue;

        if (std::ranges::count(kKodamas, row.className) > 0) {
            stirKodamas(props);
        } else if (row.sound) {
            SoundManager::playEffect(row.sound, SOUND_FX_GROUP::Host);
        } else {
            prop->didTouch();
        }
        return true;
    }
    return false;
}

}  // namespace ombrelast
