/*
 * Describes two shops as constant tables for BuildingNPCBase, and adds the animated ornaments that
 * belong to each. Where addOrnament() hands back a sprite, the delay of one of its animations is
 * changed afterwards.
 */
#include "Classes/Model/NPC/NPCShops.h"

namespace ombrelast {
namespace {

// Designated initialisers must keep the order in which Kind declares its members. The names under
// `right` and `left` are unit class names, the kind of key by which NPCUnit::cost() finds a price.
constexpr BuildingNPCBase::Kind kPirateShop{
    .className = "PirateNPCShop",
    .body = "pirate_shop.png",
    .lights = "pirate_shop_lights.png",
    .lightsAnchor = {-0.5, -0.26},
    .bubble = "bubble_cannon.png",
    .sound = "npc_building_pirate.mp3",
    .right = {"NPCFriendlyPirate", "icon_npc03.png"},
    .left = {"NPCFriendlyPirateTwo", "icon_npc04.png"},
};

constexpr BuildingNPCBase::Kind kNativesShop{
    .className = "NativesNPCShop",
    .body = "natives_shop.png",
    .lights = "natives_shop_lights.png",
    .lightsAnchor = {-0.21, -0.38},
    .bubble = "bubble_spear.png",
    .sound = "npc_building_native.mp3",
    .right = {"NPCFriendlyNative", "icon_npc01.png"},
    .left = {"NPCFriendlyNativeTwo", "icon_npc02.png"},
};

constexpr Point kCandleAnchors[] = {{-4.13, -4.43}, {-4.6, -4.5}, {-5.23, -4.55}, {0.05, -3.38}};
constexpr float kBeerFrameSeconds = 0.12f;
constexpr float kRentingFlagFrameSeconds = 0.2f;

}  // namespace

PirateNPCShop::PirateNPCShop() : BuildingNPCBase(kPirateShop) {}

void PirateNPCShop::addOrnaments() {
    addOrnament("pirate_shop_bell.plist", {-0.88, -2.87}, "1-1", "1-6");
    if (RSAnimatedSprite* beer = addOrnament("pirate_shop_beer.plist", {-1.54, -0.95}, "1-11", "12-17")) {
        beer->animationForName("idle")->setDelayPerFrame(kBeerFrameSeconds);
    }
}

Ref<NativesNPCShop> NativesNPCShop::createNativesNPCShop() {
    Ref<NativesNPCShop> shop = make<NativesNPCShop>();
    return shop->initBuilding() ? shop : nullptr;
}

NativesNPCShop::NativesNPCShop() : BuildingNPCBase(kNativesShop) {}

void NativesNPCShop::addOrnaments() {
    for (const Point anchor : kCandleAnchors) addOrnament("natives_shop_candles.plist", anchor, "1-4", "5-10");
    // Both ranges name the same eight frames. At 0.2 seconds each, one run of "renting" takes 1.6
    // seconds.
    if (RSAnimatedSprite* flag = addOrnament("natives_shop_flag.plist", {-2.6, -1.43}, "1-8", "1-8")) {
        flag->animationForName("renting")->setDelayPerFrame(kRentingFlagFrameSeconds);
    }
    addOrnament("natives_shop_flame.plist", {-1.85, -3.6}, "", "1-6");
}

}  // namespace ombrelast
