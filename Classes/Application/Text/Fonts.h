#pragma once

// The bitmap font for each kind of text. A role's size doubles from one display class to the next, so that text keeps
// its look on every screen.

#include <string>
#include <string_view>

#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast::Fonts {

/// By the window's height in design units: large from 1536, small at exactly 320. It is fixed by the first call.
ResolutionDisplay getDeviceType();
/// The one of the three files that suits the display class.
std::string forDevice(const char* small, const char* medium, const char* large);
/// The font for a role that a data file names; empty for an unknown one.
std::string getFontByName(std::string_view role);

// The four sizes of the main family, which most roles share.
inline std::string heading() {
    return forDevice("Jambono15.fnt", "Jambono30.fnt", "Jambono60.fnt");
}
inline std::string body() {
    return forDevice("Jambono9_b.fnt", "Jambono17.fnt", "Jambono34.fnt");
}
inline std::string caption() {
    return forDevice("Jambono10.fnt", "Jambono19.fnt", "Jambono38.fnt");
}
inline std::string small() {
    return forDevice("Jambono9.fnt", "Jambono15.fnt", "Jambono30.fnt");
}

inline std::string notEnoughToes_Font() {
    return heading();
}
inline std::string notEnoughtToes_Font() {
    return heading();
}
inline std::string toe_balance_Font() {
    return heading();
}
inline std::string comicFont1() {
    return forDevice("BlackCastle20_intro.fnt", "BlackCastle41_intro.fnt", "BlackCastle82_intro.fnt");
}
inline std::string badge_Font() {
    return forDevice("Hobo_23.fnt", "Hobo_46.fnt", "Hobo_93.fnt");
}
inline std::string tutorial_Font() {
    return body();
}
inline std::string tutorialHeading_Font() {
    return heading();
}
inline std::string tutorialBox_Font() {
    return body();
}
inline std::string buttonsLargeA_Font() {
    return forDevice("BlackCastle_20_A.fnt", "BlackCastle_41_A.fnt", "BlackCastle_82_A.fnt");
}
inline std::string buttonsLargeB_Font() {
    return forDevice("BlackCastle_20_B.fnt", "BlackCastle_41_B.fnt", "BlackCastle_82_B.fnt");
}
inline std::string floater_Font() {
    return caption();
}
inline std::string subMenu_Font() {
    return forDevice("BlackCastle11_numbers.fnt", "BlackCastle21_numbers.fnt", "BlackCastle42_numbers.fnt");
}
inline std::string toeDrop_Font() {
    return forDevice("coaster_10_digits.fnt", "coaster_15_digits.fnt", "coaster_30_digits.fnt");
}
inline std::string nextWaveHeading_Font() {
    return heading();
}
inline std::string nextWaveEnemy_Font() {
    return body();
}
inline std::string heroPlaneLevel_Font() {
    return small();
}
inline std::string welcomeWidget_Font() {
    return body();
}
inline std::string dialogTextField_Font() {
    return body();
}
inline std::string dialogHeading2_Font() {
    return caption();
}
inline std::string newEnemyDialog_1_Font() {
    return body();
}
inline std::string victoryFacebook_Font() {
    return caption();
}
inline std::string creditsHeading_Font() {
    return heading();
}
inline std::string creditsName_Font() {
    return heading();
}
inline std::string customDialog1_Font() {
    return heading();
}
inline std::string piratePedia1_Font() {
    return caption();
}
inline std::string playMenuCurvedLabel_Font() {
    return small();
}
inline std::string mysteryBox_Font() {
    return forDevice("Jambono20.fnt", "Jambono40.fnt", "Jambono80.fnt");
}
inline std::string mysterBoxText_Font() {
    return forDevice("Jambono20.fnt", "Jambono40.fnt", "Jambono80_B.fnt");
}
inline std::string colouredNumerals() {
    return "toe_balance_numerals.fnt";
}
inline std::string mysteryBoxNumber_Font() {
    return colouredNumerals();
}
inline std::string icon_overlay_Font() {
    return "icon_overlays.fnt";
}

}  // namespace ombrelast::Fonts
