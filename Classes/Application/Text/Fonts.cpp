/*
 * Turns the window's height into a display class and uses that class to choose among three font
 * files. Role names from data files reach the same choice through a table of functions.
 */
#include "Classes/Application/Text/Fonts.h"

namespace ombrelast::Fonts {
namespace {

constexpr float kLargeWindowHeight = 1536;
constexpr float kSmallWindowHeight = 320;

struct NamedRole {
    std::string_view name;
    std::string (*font)();
};

// Holds functions and not file names, so the display class is not settled until a font is asked
// for.
constexpr NamedRole kNamedRoles[] = {
    {"icon_overlays", icon_overlay_Font}, {"tech_descriptions", caption},    {"level_guide_description", caption},
    {"voodoo_shop_text", caption},        {"game_hud_text", caption},        {"defeat_screen_desc", caption},
    {"game_toucan_cost", heading},        {"toe_balance", toe_balance_Font}, {"not_enough_toes", notEnoughToes_Font},
};

ResolutionDisplay classOfWindow(float height) {
    if (height >= kLargeWindowHeight) return ResolutionDisplay::Large;
    // Only exactly 320 is small: 300 and 480 are both medium.
    return height == kSmallWindowHeight ? ResolutionDisplay::Small : ResolutionDisplay::Medium;
}

}  // namespace

ResolutionDisplay getDeviceType() {
    // Measured once, so the window must have its final size before the first font is requested.
    static const ResolutionDisplay display = classOfWindow(winSize().height);
    return display;
}

std::string forDevice(const char* small, const char* medium, const char* large) {
    return std::array{small, medium, large}[static_cast<size_t>(getDeviceType())];
}

std::string getFontByName(std::string_view role) {
    for (const NamedRole& named : kNamedRoles) {
        if (named.name == role) return named.font();
    }
    return {};
}

}  // namespace ombrelast::Fonts
