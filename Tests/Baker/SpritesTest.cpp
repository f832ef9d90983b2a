/*
 * Bakes small drawings, sheets, captions and fonts, and checks what comes out. The sources are
 * written first, bakeCleanly turns them into output, and only then are pictures read back. Sheets
 * and fonts are loaded through the engine's own classes, so the tests also hold the baker and the
 * engine to the same file formats and coordinates.
 */
#include "Baker/Graphics/Image.h"
#include "Engine/Core/Text.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Ui/BitmapFont.h"
#include "Tests/Baker/BakerTest.h"

namespace baker {
namespace {

using testing::ElementsAre;

class SpritesTest : public BakerTest {
protected:
    Image picture(const std::string& name) const { return Image::fromPng(output(name + "-hd.png"), {name}); }
    // Gives x, y, width and height, with y counted downwards. A picture with nothing visible gives
    // four zeros, which the motion cases use to say "hidden".
    std::vector<int> boundsOf(const std::string& name) const {
        const PixelRect box = picture(name).visibleBounds();
        return {box.x, box.y, box.width, box.height};
    }
};

// The boat spans 4 to 16 across and 8 to 16 down on a canvas of 40 x 40.
TEST_F(SpritesTest, TheEnginePutsATrimmedFrameWhereItWasDrawnInEveryClass) {
    writeSvg("boat.svg", "<rect x='4' y='8' width='12' height='8'/>");
    write("boat.sheet.json",
          R"({runs: [{frames: 2}, {mirror: true}, {name: "wake#b", start: 0, digits: 3, trim: false}]})");
    bakeCleanly();

    auto& cache = engine::SpriteFrameCache::shared();
    for (const auto& [suffix, classScale] : kDisplayClasses) {
        const float scale = classScale;
        ASSERT_TRUE(cache.addSpriteFramesWithFile(data_.path() + "boat" + suffix + ".plist"));
        const auto sprite = [](const char* name) { return engine::Sprite::createWithSpriteFrameName(name); };
        // One clear pixel surrounds what is kept.
        EXPECT_EQ(sprite("boat_01.png")->getContentSize(), engine::Size(40 * scale, 40 * scale));
        // The engine counts y from the bottom: 40 - 16 = 24. The clear pixel takes one off each
        // way, so at scale 1 the offset is (3, 23).
        EXPECT_EQ(sprite("boat_01.png")->getOffsetPosition(), engine::Point(4 * scale - 1, 24 * scale - 1));
        // The mirrored run continues the numbering; its left edge is 40 - 16 = 24.
        EXPECT_EQ(sprite("boat_03.png")->getOffsetPosition(), engine::Point(24 * scale - 1, 24 * scale - 1));
        // Equal drawings share one place in the sheet.
        EXPECT_EQ(sprite("boat_02.png")->getTextureRect(), sprite("boat_01.png")->getTextureRect());
        // With trim off, the clear border stays in the texture too.
        EXPECT_EQ(sprite("wake000b.png")->getTextureRect().size, engine::Size(40 * scale, 40 * scale));
    }
}

TEST_F(SpritesTest, MotionsMoveTheirGroup) {
    // A block at (10, 10) of 10 x 4, inside a part that is placed by a transform of its own.
    writeSvg("Kit/parts.svg", "<g id='arm'><rect id='block' width='10' height='4'/></g>");
    // The cases reach the block by its own id or by the path "left/block" through this one.
    writeSvg("a.svg", "<use id='left' href='kit:parts#arm' x='10' y='10'/>");
    // "at" is a frame and the count of frames. For a cycle, frame 2 of 4 is a quarter of the way:
    // bob 3 is at its top (10 - 3 = 7) and spin 360 has turned by 90 degrees. A plain move arrives
    // at its last frame, so 5 of 5 gives 10 + 8 = 18, while a looped one is on its way back at 4
    // of 4, giving 14. Sinking by 3 also cuts off what passes the old bottom edge, leaving 1 of 4
    // rows.
    const struct {
        std::string motion, at;
        std::vector<int> bounds;
    } cases[] = {
        {"block bob 3", "2, 4", {10, 7, 10, 4}},
        {"left/block rock 90 @0,0", "2, 4", {6, 10, 4, 10}},
        {"block spin 360", "2, 4", {13, 7, 4, 10}},
        {"block scale 2 @bottom-left", "1, 1", {10, 6, 20, 8}},
        {"block move 0,0 8,0", "5, 5", {18, 10, 10, 4}},
        {"block move 0,0 8,0 loop", "4, 4", {14, 10, 10, 4}},
        {"block move 2:0 4:0,6", "3, 8", {10, 13, 10, 4}},
        {"block move 0 8 in=1-2", "5, 5", {18, 10, 10, 4}},
        {"block sink 3 0", "4, 4", {10, 13, 10, 1}},
        {"block show 2-3", "4, 4", {0, 0, 0, 0}},
        {"block pop", "1, 4", {0, 0, 0, 0}},
    };
    for (const auto& [motion, at, bounds] : cases) {
        // The same file is overwritten for each case, so every bake has to take up the new motion.
        write("a.images.json",
              engine::format("{stills: {a: {draw: \"a.svg\", do: \"%s\", at: [%s]}}}", motion.c_str(), at.c_str()));
        bakeCleanly();
        EXPECT_EQ(boundsOf("a"), bounds) << motion;
    }
}

TEST_F(SpritesTest, PartsBringTheirLookAndTakeVariables) {
    write("Kit/parts.svg", R"svg(<svg fill="#00f"><style>.coat{fill:var(--coat,#0f0)}</style>
        <clipPath id="top"><rect width="40" height="5"/></clipPath>
        <g id="mate" clip-path="url(#top)"><rect width="5" height="9"/><rect class="coat" x="5" width="5" height="9"/>
        <rect id="hat" x="10" width="5" height="9"/></g></svg>)svg");
    writeSvg("a.svg", "<use href='kit:parts#mate' data-hide='hat'/>");
    write("a.images.json",
          R"({draw: "a.svg", stills: {plain: {variants: {_b: "grey"}}, "n{n}": {each: {n: [1], coat: ["#f00"]}}}})");
    bakeCleanly();
    // The clip cuts the height from 9 to 5, and hiding the hat cuts the width from 15 to 10.
    EXPECT_THAT(boundsOf("plain"), ElementsAre(0, 0, 10, 5));
    // Pixels read as alpha, red, green, blue. This blue is inherited from the root of the parts
    // file.
    EXPECT_EQ(picture("plain").at(2, 2), 0xff0000ff);
    // No coat is set here, so the fallback in var() applies.
    EXPECT_EQ(picture("plain").at(7, 2), 0xff00ff00);
    // Grey weighs the colours by brightness: pure green gives 0.587 * 255, about 150 or 0x96.
    EXPECT_EQ(picture("plain_b").at(7, 2), 0xff969696);
    EXPECT_EQ(picture("n1").at(7, 2), 0xffff0000);
}

TEST_F(SpritesTest, CaptionsFollowTheLanguageAndShrinkToFit) {
    write("Texts/a.json", R"({GO: ["Go", "Va", "Vai", "Leinen los und ab", "Ve"]})");
    writeSvg("a.svg",
             "<text x='20' y='25' text-anchor='middle' font-family='League Spartan' font-size='12' "
             "data-fit='30'>{GO}</text>");
    write("a.images.json", R"({each: {l: ["en", "de"]}, language: "{l}", stills: {"go_{l}": "a.svg"}})");
    bakeCleanly();
    // The short text stays well below the limit of 30 and keeps its size; the tolerance leaves
    // room for the letter shapes.
    EXPECT_NEAR(boundsOf("go_en")[2], 15, 4);
    // The German text must fill the limit, neither passing it nor shrinking further than needed.
    EXPECT_NEAR(boundsOf("go_de")[2], 30, 2);
}

TEST_F(SpritesTest, TheEngineReadsAFontWithAccentedLetters) {
    write("Fonts/a.font.json", R"({family: "Leckerli One", outline: 0.1, sizes: {"hd/a": 30}})");
    bakeCleanly();
    const auto font = engine::BitmapFont::parse(output("Fonts/hd/a.fnt"), data_.path() + "Fonts/hd/a.fnt");
    ASSERT_TRUE(font);
    EXPECT_TRUE(std::filesystem::exists(font->getPages().at(0)));
    // Offsets count down from the top, so the accent gives the smaller one.
    EXPECT_LT(font->findGlyph(U'É')->offset.y, font->findGlyph('E')->offset.y);
    // A glyph this wide must be a real ellipsis, not a single dot.
    EXPECT_GT(font->findGlyph(U'…')->rect.size.width, 2 * font->findGlyph('.')->advance);
}

}  // namespace
}  // namespace baker
