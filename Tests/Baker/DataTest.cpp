/*
 * Writes small JSON and SVG sources, bakes them, and compares the generated property lists,
 * localized texts and Spriter files with exact expected values. Property lists are compared as
 * flattened text, Spriter files by collecting attribute values from the parsed XML. Sources must
 * be written before the bake, and outputs read after it.
 */
#include "Baker/Core/Text.h"
#include "Baker/Core/Xml.h"
#include "Tests/Baker/BakerTest.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataTest : public BakerTest {
protected:
    // Tabs and newlines are stripped everywhere, even inside values, so expected markup fits on
    // one line but a lost line break in a text would go unnoticed here.
    std::string unindented(const std::string& path) const {
        return replaceAll(replaceAll(output(path), "\t", ""), "\n", "");
    }

    /// The values of one attribute on every element of one tag, in file order.
    std::vector<std::string> valuesIn(const std::string& path, const std::string& tag, const std::string& name) const {
        std::vector<std::string> values;
        // The lambda calls itself through this reference, so it needs a named std::function type
        // rather than auto.
        const std::function<void(const Element&)> visit = [&](const Element& element) {
            // Elements without the attribute add nothing, so a position in the result need not
            // match the element's position among its tag. Pushing before the descent is what gives
            // file order.
            if (element.tag == tag && element.find(name)) values.push_back(element.get(name));
            for (const Element& child : element.children) visit(child);
        };
        visit(Element::parse(output(path), path));
        return values;
    }
};

TEST_F(DataTest, APropertyListKeepsOrderAndSpellingAndMergesItsBase) {
    // The base supplies Z and its place at the front. Null removes Gone, and Frames merges key by
    // key: left stays "1-4" while right becomes "<9>", escaped in the output.
    write("_base.plist.json", R"({Z: 1.50, Gone: 1, Frames: {left: "1-4", right: "5-8"}})");
    write("a.plist.json", R"({"@base": "_base", Gone: null, Frames: {right: "<9>"}, A: [3, true,]})");
    bakeCleanly();
    EXPECT_FALSE(exists("_base.plist"));
    EXPECT_THAT(
        unindented("a.plist"),
        HasSubstr("<dict><key>Z</key><real>1.50</real><key>Frames</key><dict><key>left</key><string>1-4</string>"
                  "<key>right</key><string>&lt;9&gt;</string></dict>"
                  "<key>A</key><array><integer>3</integer><true/></array></dict>"));
}

TEST_F(DataTest, KeepingGoingLosesOnlyTheFaultyText) {
    // YES has one text per language, the third being Italian. The plain string NAME serves every
    // language checked here, but BAD, a list of one, is an error.
    write("Texts/a.json", R"({YES: ["Yes", "Oui", "Sì", "Ja", "Sí"], BAD: ["only"]})");
    write("Texts/b.json", R"({NAME: "Ombrelast"})");
    EXPECT_EQ(bake().errors.size(), 1u);
    EXPECT_FALSE(exists("Localization"));

    options_.keepGoing = true;
    EXPECT_EQ(bake().errors.size(), 1u);
    EXPECT_THAT(unindented("Localization/it-IT.plist"),
                HasSubstr("<dict><key>NAME</key><string>Ombrelast</string><key>YES</key><string>Sì</string></dict>"));
    // Baking again with unchanged sources must still report the error, though the output now
    // exists.
    EXPECT_EQ(bake().errors.size(), 1u);
}

TEST_F(DataTest, FrenchPunctuationAndEveryPercentSignAreTiedToTheirWord) {
    // The list order is English, French, Italian, German, then a fifth language. English keeps its
    // plain spaces around the same punctuation.
    write("Texts/a.json", R"({ORDER: ["Version %s : go « now » !", "Dites « feu » : vite ! 10 % de %s, %02d", "-",
                                      "Um 15 % mehr: %s", "-"]})");
    bakeCleanly();
    // The game fills in "%s" and "%02d", which are no percent signs.
    EXPECT_THAT(unindented("Localization/fr-FR.plist"),
                HasSubstr("Dites «\u00A0feu\u00A0»\u00A0: vite\u00A0! 10\u00A0% de %s, %02d"));
    EXPECT_THAT(unindented("Localization/en-EN.plist"), HasSubstr("Version %s : go « now » !"));
    EXPECT_THAT(unindented("Localization/de-DE.plist"), HasSubstr("Um 15\u00A0% mehr: %s"));
}

TEST_F(DataTest, ASpriterSourceExpandsToWhatThePlayerNeeds) {
    writeSvg("menu.svg", "<rect width='9' height='9'/>");
    write("menu.sheet.json", "{frames: 2}");
    write("S/m.spriter.json", R"({
        type: "menu", sheet: "/menu",
        objects: {
            board: {image: "menu_01", at: [0, 5]},
            ok: {type: "button", objects: {face: {image: "menu_01"}}, animations: {selected: {do: "face image menu_02"}}},
        },
        animations: {appear: {ms: 400, do: "board move 0,0 100,0; ok opacity 0:0 100:1; ok rotate 0 90"}, idle: {hide: "board,ok"},
                     disappear: {hide: "*"}},
    })");
    bakeCleanly();
    EXPECT_THAT(valuesIn("S/m.scmlx", "menuitem", "scmlx"), ElementsAre("Assets/S/m_ok.scmlx"));
    EXPECT_THAT(valuesIn("S/m.scml", "file", "width"), ElementsAre("80", "80"));
    EXPECT_THAT(valuesIn("S/m.scml", "object_ref", "key"), ElementsAre("0", "0", "1", "1", "2", "2"));
    // Board's three keys come first, at 0, 100 and 400 ms. A quarter of the way to 100 is 25, and
    // the output doubles it to 50; the end becomes 200. The last three values are ok's. The hidden
    // objects of idle and disappear add none.
    EXPECT_THAT(valuesIn("S/m.scml", "object", "x"), ElementsAre("0", "50", "200", "0", "0", "0"));
    // Opacity 0 comes out as 0.001, not 0.
    EXPECT_THAT(valuesIn("S/m.scml", "object", "a"), ElementsAre("1", "1", "1", "0.001", "1", "1"));
    EXPECT_THAT(valuesIn("S/m.scml", "key", "spin"), ElementsAre("1", "1", "1", "-1", "-1", "1"));

    EXPECT_THAT(valuesIn("S/m_ok.scmlx", "SCMLButton", "default_anim"), ElementsAre("normal"));
    // Only selected is declared in the source; normal and disabled are added, and they keep the
    // face's own image, file 0, while selected shows file 1.
    EXPECT_THAT(valuesIn("S/m_ok.scml", "animation", "name"), ElementsAre("selected", "normal", "disabled"));
    EXPECT_THAT(valuesIn("S/m_ok.scml", "object", "file"), ElementsAre("1", "1", "0", "0", "0", "0"));
}

}  // namespace
}  // namespace baker
