/*
 * Holds the table of prop kinds and builds a prop from the row whose name a caller asks for. The
 * helpers above the table adjust single fields of a row, so that a row spells out little more than
 * what differs from the defaults in PropKind. createVisualProp finds a row and calls its `create`
 * with that same row, to which the new prop keeps a reference. Pictures, animations and placing
 * are read through that reference later, when initVisualProp runs.
 */
#include "Classes/Model/Props/PropCatalogue.h"

#include <algorithm>

#include "Classes/Model/Props/AmbientProps.h"
#include "Classes/Model/Props/GagProps.h"
#include "Classes/Model/Props/TouchableProps.h"

namespace ombrelast {
namespace {

// Leaves `animations` and `create` at their defaults, so the file is loaded as a single image and
// a plain VisualProp shows it, still and without an answer to taps. powerSpawningDistance
// multiplies `keepOut` by typeDevice(): the 180 of Level01Prop02VisualProp would become 360 at a
// factor of 2. Left out, it is 0 and the piece keeps nothing away.
PropKind scenery(const char* className, const char* picture, float keepOut = 0) {
    return {.className = className, .file = picture, .placing = PropPlacing::Scenery, .keepOut = keepOut};
}

// Takes the kind by value, changes one field and hands the whole kind on, so that the helpers can
// be nested, as in refusing(scenery(...)).
PropKind withoutPictures(PropWithoutPictures choice, PropKind kind) {
    kind.withoutPictures = choice;
    return kind;
}

// The row stays in the table for whoever walks it, but createVisualProp answers null for its name,
// just as for a name that is not there.
PropKind unlisted(PropKind kind) {
    kind.inLevels = false;
    return kind;
}

// A missing sheet or picture then makes initVisualProp return false before it adds animations,
// applies the placing or calls start. Rows with either of the other two choices answer true in
// that case, so only these rows let the caller notice the loss.
PropKind refusing(PropKind kind) {
    return withoutPictures(PropWithoutPictures::Refuses, std::move(kind));
}

}  // namespace

// Hands out the table itself, not a copy. A prop refers to its row for as long as it lives, so the
// rows must stay where they are, which the static const vector ensures. A local or temporary
// PropKind must not be passed to `create`, as the prop would be left with a dangling reference.
const std::vector<PropKind>& propKinds() {
    // Rows are filled by position, so one that sets `placing` must write out the fields before it;
    // hence RabbitRockVisualProp names makeProp<VisualProp>, which is the default anyway. Every
    // row with animations has an "idle", because loopIdle and blockVisible ask for it by name, and
    // the other names must match what the row's class plays, as "headshake" does for
    // KodamaVisualProp. Frames times seconds give the length of a play: "1-15" at the default 0.12
    // lasts 1.8 seconds, "1-3" at 0.06 only 0.18.
    static const std::vector<PropKind> kinds = {
        {"BatVisualProp", "bat.plist", {{"idle", "1-15"}}},
        // The levels know each of these two by the number of the other's sheet.
        {"Bubbles01VisualProp", "bubbles02.plist", {{"idle", "1-12"}}},
        {"Bubbles02VisualProp", "bubbles01.plist", {{"idle", "1-12"}}},
        {"ButterfliesBlueVisualProp", "butterfliy_type01.plist", {{"idle", "1-12"}}},
        {"ButterfliesRedVisualProp", "butterfliy_type02.plist", {{"idle", "1-12"}}},
        {"CastawayVisualProp", "castaway.plist", {{"idle", "1-5"}}},
        {"CrocVisualProp", "croc.plist", {{"idle", "1-10"}}},
        {"FireHolderVisualProp", "fireHolder.plist", {{"idle", "1-3", 0.06f}}},
        {"FishVisualProp", "fish.plist", {{"idle", "1-9"}}},
        {"FishGrayVisualProp", "fish_gray.plist", {{"idle", "1-7"}}},
        {"FishPinkVisualProp", "fish_pink.plist", {{"idle", "1-8"}}},
        {"FishermanVisualProp", "fisherman.plist", {{"idle", "1-4", 0.16f}}},
        {"MowgliLegVisualProp", "leg.plist", {{"idle", "1-5"}}},
        {"MowgliTongueVisualProp", "tongue.plist", {{"idle", "1-3"}}},
        {"NeonSignVisualProp", "neonSign.plist", {{"idle", "1-5"}}},
        {"PandaHeadVisualProp", "pandaHead.plist", {{"idle", "1-6", 0.2f}}},
        {"RedEyeVisualProp", "red_eye.plist", {{"idle", "1-6"}}},
        {"RelicWaterfallVisualProp", "waterfall_lv11_12.plist", {{"idle", "1-4"}}},
        {"SeaCrabVisualProp", "sea_crab.plist", {{"idle", "1-19"}}},
        {"SeaMonsterVisualProp", "sea_monster.plist", {{"idle", "1-15"}}},
        {"SplashOneVisualProp", "splash_type01.plist", {{"idle", "1-3"}}},
        {"SplashTwoVisualProp", "splash_type02.plist", {{"idle", "1-3"}}},
        {"SwordfishVisualProp", "swordfish.plist", {{"idle", "1-13"}}},
        {"ThinWaterVisualProp", "thin_water.plist", {{"idle", "1-6"}}},
        {"WaterCircleWaveVisualProp", "water_circle_wave.plist", {{"idle", "1-5", 0.08f}}},
        {"WaterfallVisualProp", "waterfall.plist", {{"idle", "1-3"}}},
        {"WavesBigVisualProp", "waves_type03.plist", {{"idle", "1-5", 0.16f}}},
        {"WavesMediumVisualProp", "waves_type02.plist", {{"idle", "1-5", 0.16f}}},
        {"WavesSmallVisualProp", "waves_type01.plist", {{"idle", "1-5", 0.16f}}},
        {"WhaleVisualProp", "whale.plist", {{"idle", "1-9"}}},

        refusing({"BardVisualProp",
                  "bard.plist",
                  {{"idle", "1-8"},
                   {"action", "9-11"},
                   {"actionIdle", "10-11"},
                   {"hitIdle", "12-12"},
                   {"smashedIdle", "12-13"}},
                  makeProp<BardVisualProp>}),
        refusing({"ChallengeFlagVisualProp", "challenge.plist", {{"idle", "1-3"}}, makeProp<ChallengeFlagVisualProp>}),
        {"CrabVisualProp", "crab.plist", {{"idle", "1-3"}}, makeProp<CrabVisualProp>},
        refusing({"DragonSmokeVisualProp",
                  "dragon_smoke.plist",
                  {{"idle", "1-4"}, {"paused", "4-4"}},
                  makeProp<DragonSmokeVisualProp>}),
        refusing(
            {"DrunkVisualProp", "drunk.plist", {{"idle", "1-4", 0.3f}, {"drink", "05-14"}}, makeProp<DrunkVisualProp>}),
        {"ExplodingBubbleVisualProp",
         "exploding_bubble.plist",
         {{"idle", "1,2,3,4,5,6,5,4,3,2,1"}, {"explode", "7-10"}},
         makeProp<ExplodingBubbleVisualProp>},
        withoutPictures(
            PropWithoutPictures::Ignores,
            {"FatGuyVisualProp", "fatguy.plist", {{"idle", "1-1"}, {"wiggle", "1-3"}}, makeProp<FatGuyVisualProp>}),
        {"FrogVisualProp", "frog.plist", {{"idle", "1-10"}, {"jump", "11-16"}}, makeProp<FrogVisualProp>},
        {"HairVisualProp", "hair.plist", {{"idle", "1-5"}}, makeProp<HairVisualProp>},
        {"KodamaType01VisualProp",
         "kodama_type01.plist",
         {{"idle", "1-1"}, {"headshake", "2-13"}},
         makeProp<KodamaType01VisualProp>},
        {"KodamaType02VisualProp",
         "kodama_type02.plist",
         {{"idle", "1-1"}, {"headshake", "2-13"}},
         makeProp<KodamaType02VisualProp>},
        {"KodamaType03VisualProp",
         "kodama_type03.plist",
         {{"idle", "1-1"}, {"headshake", "2-13"}},
         makeProp<KodamaType03VisualProp>},
        {"LostArcVisualProp", "lost_arc.plist", {{"idle", "1-1"}, {"open_arc", "2-8"}}, makeProp<LostArcVisualProp>},
        {"MaidenVisualProp", "maiden.plist", {{"idle", "1-1"}, {"sendKiss", "2-17"}}, makeProp<MaidenVisualProp>},
        {"OctopusNativeVisualProp",
         "Octopus_native.plist",
         {{"idle", "1-9"}, {"upset", "10-10"}, {"frozen", "2-2"}},
         makeProp<OctopusNativeVisualProp>},
        refusing({"OctopusShellVisualProp",
                  "octopus_shell.plist",
                  {{"idle", "1-3"}, {"close", "02-08"}, {"idleClosed", "9-11", 0.2f}},
                  makeProp<OctopusShellVisualProp>}),
        {"PalmSoldierVisualProp",
         "palm_soldier.plist",
         {{"idle", "1-1"}, {"wiggle", "1-11"}, {"throw_away", "12-18"}},
         makeProp<PalmSoldierVisualProp>},
        refusing({"RabbitEyesVisualProp",
                  "rabbit_eyes.plist",
                  {{"idle", "1-1"}, {"angry_eyes", "1-5"}},
                  makeProp<RabbitEyesVisualProp>}),
        {"RabbitVisualProp",
         "rabbit.plist",
         {{"idle", "1-1"}, {"jump", "1-14"}, {"shiny_eyes", "15-16"}},
         makeProp<RabbitVisualProp>},
        {"SeagullVisualProp", "seagull.plist", {{"idle", "1-18"}}, makeProp<SeagullVisualProp>},
        {"SheepVisualProp", "sheep.plist", {{"idle", "1-3"}, {"burned", "4-14"}}, makeProp<SheepVisualProp>},
        {"UndeadSheepVisualProp",
         "undead_sheep.plist",
         {{"idle", "1-3"}, {"die", "4-7"}, {"revive", "7,6,5,4"}},
         makeProp<UndeadSheepVisualProp>},
        {"ZombieGardenerVisualProp",
         "zombie_gardener.plist",
         {{"idle", "1-6"}, {"water_plant", "7-8"}},
         makeProp<ZombieGardenerVisualProp>},
        {"ZombieGardenerHandVisualProp",
         "zombie_gardener_hand.plist",
         {{"idle", "1-1"}, {"grow", "1-3"}},
         makeProp<ZombieGardenerHandVisualProp>},

        {"BonesVisualProp", "background_bone_01.png"},
        unlisted({"PlantVisualProp", "level10_plant_1.png"}),
        {"StatueVisualProp", "level12_statue.png"},
        {"TunnelOneVisualProp", "level11_tunnel_1.png"},
        {"TunnelTwoVisualProp", "level11_tunnel_2.png"},
        {"TunnelThreeVisualProp", "level11_tunnel_3.png"},
        {"RabbitRockVisualProp", "rabbit_rock.png", {}, makeProp<VisualProp>, PropPlacing::AsDrawn},
        {"ReaperVisualProp", "lv09_reaper.png", {}, makeProp<ReaperVisualProp>, PropPlacing::AsDrawn},
        {"SkeletonVisualProp", "level12_Prop01.png", {}, makeProp<SkeletonVisualProp>, PropPlacing::TopLeft},
        {"SoundZoneOneVisualProp", "transparent.png", {}, makeProp<SoundZoneVisualProp>, PropPlacing::TopLeft},
        {"SoundZoneTwoVisualProp", "transparent.png", {}, makeProp<SoundZoneVisualProp>},
        unlisted({"SparkleVisualProp", "", {}, makeProp<SparkleVisualProp>}),

        refusing(scenery("Level01Island01VisualProp", "level01_Island_Prop.png")),
        scenery("Level01Prop02VisualProp", "level01_Prop_02.png", 180),
        scenery("Level03Island01VisualProp", "level03_Island_Prop.png"),
        scenery("Level04Island01VisualProp", "level04_Island_Prop.png"),
        scenery("Level06Prop01VisualProp", "level06_Prop_01.png"),
        scenery("Level06Prop02VisualProp", "level06_Prop_02.png"),
        scenery("Level06Prop03VisualProp", "level06_Prop_03.png"),
        scenery("Level06Prop04VisualProp", "level06_Prop_04.png"),
        scenery("Level06Prop05VisualProp", "level06_Prop_05.png"),
        scenery("Level06Prop06VisualProp", "level06_Prop_06.png"),
        scenery("Level06Prop07VisualProp", "level06_Prop_07.png", 80),
        scenery("Level07Prop01VisualProp", "level07_Prop_01.png"),
        scenery("Level07Prop02VisualProp", "level07_Prop_02.png"),
        scenery("Level07Prop03VisualProp", "level07_Prop_03.png"),
    };
    return kinds;
}

Ref<VisualProp> createVisualProp(std::string_view className) {
    // The match is exact, case included, and the first one wins, so a second row with the same
    // name would never be reached.
    const auto kind = std::ranges::find(propKinds(), className, &PropKind::className);
    // The test against end() must come first, since an unknown name leaves no row whose inLevels
    // could be read. The row passes itself to `create`, which lets one class serve several rows,
    // as SoundZoneVisualProp does for two with different placing.
    return kind != propKinds().end() && kind->inLevels ? kind->create(*kind) : nullptr;
}

}  // namespace ombrelast
