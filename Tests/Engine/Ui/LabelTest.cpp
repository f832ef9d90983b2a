/*
 * Checks how bitmap-font labels and a text field lay out their text, by size, by sprite position
 * and by the problem reported. The fixture writes a small font before each test. As the expected
 * sizes show, its lines are 20 high, its characters advance by 10, and V moves 3 closer after A.
 * Further tests load a font in another dialect and damaged copies, and the last one types through
 * the shared keyboard.
 */
#include "Tests/Engine/Render/PictureTest.h"

namespace engine {
namespace {

class LabelTest : public PictureTest {
protected:
    LabelTest() { writeFont(); }

    static Point centerOf(const Label& label, int index) { return label.getChildByTag(index)->getPosition(); }
};

TEST_F(LabelTest, CharactersAreKernedSpritesTaggedByIndex) {
    // Tags count characters, not bytes: é is two bytes but one tag, and the line break uses up tag
    // 3 without a sprite. The first line is 10 + 10 + 10 - 3 = 27 wide, so B, aligned right, is
    // centred at 17 + 5 = 22.
    const Ref<LabelBMFont> label = LabelBMFont::create("éAV\nB", "font.fnt", 0, TextAlignment::Right);
    EXPECT_EQ(label->getContentSize(), Size(27, 40));
    EXPECT_EQ(label->getChildrenCount(), 4);
    EXPECT_EQ(centerOf(*label, 0), Point(5, 32));
    EXPECT_EQ(centerOf(*label, 2), Point(22, 32));
    EXPECT_EQ(centerOf(*label, 4), Point(22, 12));
}

TEST_F(LabelTest, LinesBreakBetweenWords) {
    // A width of zero or less sets no limit. Spaces at a break count for neither line, a word
    // wider than the limit stays whole (ABAB is 40 in 20), and a no-break space allows no break.
    const std::tuple<const char*, float, Size> cases[] = {
        {"AB AB", 50, {50, 20}}, {"AB AB", 49, {20, 40}}, {"A B   AB", 35, {30, 40}}, {"ABAB A", 20, {40, 40}},
        {"AB AB", -1, {50, 20}}, {"A\n\nB", 0, {10, 60}}, {"A\u00a0B", 10, {30, 20}}, {"", 10, {0, 0}},
    };
    for (const auto& [text, width, size] : cases) {
        EXPECT_EQ(LabelBMFont::create(text, "font.fnt", width)->getContentSize(), size) << text << " in " << width;
    }
    // B is centred at half of ABA's 30, not at half of the 40 allowed.
    EXPECT_EQ(centerOf(*LabelBMFont::create("ABA B", "font.fnt", 40, TextAlignment::Center), 4), Point(15, 12));
}

TEST_F(LabelTest, ANewTextKeepsColourAndOpacityAndLeavesNoOldCharacters) {
    const Ref<LabelBMFont> label = LabelBMFont::create("A", "font.fnt");
    label->setColor(kRed);
    label->setOpacity(40);
    label->setString("ABAB");
    label->setString("BA");
    ASSERT_EQ(label->getChildrenCount(), 2);
    EXPECT_EQ(label->getChildByTag(1)->getColor(), kRed);
    EXPECT_EQ(label->getChildByTag(1)->getOpacity(), 40);
    label->setString("Z");
    expectProblemWith("U+005A");
}

TEST_F(LabelTest, FontsOfOtherToolsLoad) {
    writePicture("second page.png", Image(8, 8));
    // Counts that promise too much, quotes inside quotes, spaces in a file name and a character
    // with id -1 must not stop the load. The size comes from xadvance=6 and lineHeight=9.
    writeDataFile(
        "other.fnt",
        "info face=\"A x=1\" padding=0,0,0,0\r\ncommon lineHeight=9 pages=7\r\npage id=0 file=\"font.png\"\r\n"
        "page id=1 file=\"second page.png\"\r\nchars count=99\r\n"
        "char id=-1 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\r\n"
        "char  id=65  x=0 y=0 width=4 height=4 xoffset=-0.5 yoffset=0 xadvance=6 page=1 letter=\"\"\"");
    const Ref<LabelBMFont> label = LabelBMFont::create("A", "other.fnt");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getContentSize(), Size(6, 9));
    EXPECT_EQ(as<Sprite>(label->getChildByTag(0))->getTexture()->getContentSize(), Size(8, 8));
}

TEST_F(LabelTest, DamagedFontsAreRefused) {
    const std::string good = *FileSystem::shared().read("font.fnt");
    const auto with = [&](std::string_view from, const char* to) {
        // Replaces the first match; a piece that the font does not contain would make replace
        // throw.
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    int number = 0;
    for (const std::string& text : {std::string(), good.substr(0, good.size() - 30), with("lineHeight=20", ""),
                                    with("page id=0", "page id=999999"), with("page=0", "page=1"),
                                    with("width=8", "width=wide"), with("width=8", "width=-8"), with("x=0", "x=nan")}) {
        const std::string name = format("damaged%d.fnt", ++number);
        writeDataFile(name, text);
        EXPECT_FALSE(LabelBMFont::create("A", name)) << name;
        expectProblemWith(name);
    }
    writeDataFile("damaged.ttf", good);
    EXPECT_FALSE(LabelTTF::create("A", "damaged.ttf", 20));
    expectProblemWith("damaged.ttf");
}

class NoBees : public Object, public TextFieldDelegate {
public:
    // True refuses the text, so the field takes A and é but not B.
    bool onTextFieldInsertText(TextField&, const std::string& text) override { return text == "B"; }
};

TEST_F(LabelTest, ATextFieldTakesWhatItsDelegateAllowsUntilEnterOrItsExit) {
    NoBees delegate;
    const Ref<TextField> field = add(TextField::create("font.fnt", 20));
    field->setDelegate(&delegate);
    field->attachWithIME();
    Keyboard& keyboard = Keyboard::shared();
    keyboard.handleBackspace();
    for (const char* text : {"A", "B", "é"}) keyboard.handleText(text);
    // Takes away the whole é, both bytes of it. The line break after V then ends the input, so the
    // last A is not taken.
    keyboard.handleBackspace();
    keyboard.handleText("V\n");
    keyboard.handleText("A");
    EXPECT_EQ(field->getString(), "AV");

    field->attachWithIME();
    field->removeFromParent();
    EXPECT_FALSE(keyboard.getDelegate());
}

}  // namespace
}  // namespace engine
