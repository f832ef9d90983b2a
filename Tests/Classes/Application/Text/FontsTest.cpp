/*
 * Checks at three window heights that a list of font roles and a list of font names lead to files
 * that load and hold the accented glyphs. A role is a function that returns its file name, while a
 * plain name goes through getFontByName. Both kinds of result land in one list, so a single loop
 * loads and probes them all alike.
 */
#include "Classes/Application/Text/Fonts.h"

#include "Engine/Core/Text.h"
#include "Engine/Ui/BitmapFont.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

/// What every text font must draw: the accents and signs of the five languages.
constexpr const char* kAccented = "ÀÉÎÕÜ àéîõü çñß œ «» ¿¡ „“ … €";

class FontsTest : public GameTest, public testing::WithParamInterface<float> {
protected:
    // The parameter is the window's height and the width stays at 2048. The size goes to the base
    // before the test body asks a role for its file.
    FontsTest() : GameTest({2048, GetParam()}) {}
};

TEST_P(FontsTest, EveryRoleFindsItsBakedFontWithTheAccentedLetters) {
    using namespace Fonts;
    std::vector<std::string> files;
    for (const auto role : {notEnoughToes_Font,   notEnoughtToes_Font,
                            toe_balance_Font,     comicFont1,
                            badge_Font,           tutorial_Font,
                            tutorialHeading_Font, tutorialBox_Font,
                            buttonsLargeA_Font,   buttonsLargeB_Font,
                            floater_Font,         subMenu_Font,
                            toeDrop_Font,         nextWaveHeading_Font,
                            nextWaveEnemy_Font,   heroPlaneLevel_Font,
                            welcomeWidget_Font,   dialogTextField_Font,
                            dialogHeading2_Font,  newEnemyDialog_1_Font,
                            victoryFacebook_Font, creditsHeading_Font,
                            creditsName_Font,     customDialog1_Font,
                            piratePedia1_Font,    playMenuCurvedLabel_Font,
                            mysteryBox_Font,      mysterBoxText_Font,
                            colouredNumerals,     mysteryBoxNumber_Font,
                            icon_overlay_Font}) {
        files.push_back(role());
    }
    for (const char* name :
         {"icon_overlays", "tech_descriptions", "level_guide_description", "voodoo_shop_text", "game_hud_text",
          "defeat_screen_desc", "game_toucan_cost", "toe_balance", "not_enough_toes"}) {
        files.push_back(getFontByName(name));
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const BitmapFont* font = BitmapFont::load(file);
        // This stops the test at a font that does not load, since the next lines use the pointer.
        // A missing glyph is merely recorded, so one run lists all the gaps of a font.
        ASSERT_TRUE(font);
        for (const char32_t character : decodeUtf8(kAccented)) {
            // The cast makes a failure print the code point, as 201 for É. The blanks in kAccented
            // are looked up too.
            EXPECT_TRUE(font->findGlyph(character)) << static_cast<std::uint32_t>(character);
        }
    }
}

// Small, medium and large, by the window's height.
INSTANTIATE_TEST_SUITE_P(DisplayClasses, FontsTest, testing::Values(320.0f, 768.0f, 1536.0f));

}  // namespace
}  // namespace ombrelast
