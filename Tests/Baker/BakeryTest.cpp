/*
 * Bakes small content folders and checks the output files, the list of sources baked and the
 * faults reported. The fixture writes one sheet and one plist; each test then changes sources or
 * `options_` and bakes again. What one bake knows of an earlier one comes from the output folders,
 * which the tests swap, copy and damage. An empty list from bakeCleanly() means that everything
 * was up to date.
 */
#include "Tests/Baker/BakerTest.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Maps each file's path within `folder` to a digest of its bytes, so that two folders in different
// places compare equal when their contents do. Empty folders do not show.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = digestOf(*readFile(entry.path()));
    }
    return files;
}

class BakeryTest : public BakerTest {
protected:
    // The sheet draws boat.svg, which in turn uses a part of the kit. That makes two sources to
    // bake, the sheet and the plist; the drawings are only inputs.
    BakeryTest() {
        writeSvg("Kit/parts.svg", "<circle id='ball' r='6'/>");
        writeSvg("Images/boat.svg", "<use id='ball' href='kit:parts#ball' x='20' y='20'/>");
        write("Images/boat.sheet.json", "{frames: 4, do: \"ball shake 3\"}");
        write("Plists/boat.plist.json", "{Speed: 2}");
    }
};

TEST_F(BakeryTest, GivesTheSameBytesWhereverAndOnHoweverManyThreadsItRuns) {
    write("Fonts/a.font.json", "{family: \"Leckerli One\", outline: 0.1, sizes: {a: 12}}");
    bakeCleanly();
    const engine::TemporaryFolder elsewhere;
    options_.data = elsewhere.path();
    // The first bake ran on the fixture's two threads, so the folder and the number of threads
    // both differ.
    options_.threads = 1;
    bakeCleanly();
    EXPECT_EQ(filesIn(elsewhere.path()), filesIn(data_.path()));
}

TEST_F(BakeryTest, BakesAgainOnlyWhatAChangeTouches) {
    EXPECT_EQ(bakeCleanly().size(), 2u);
    // The same text is written again, so a newer file with unchanged content must not count as a
    // change.
    write("Plists/boat.plist.json", "{Speed: 2}");
    EXPECT_THAT(bakeCleanly(), IsEmpty());

    // The sheet reaches the kit only through boat.svg, so the change has to be followed across two
    // links, and the plist must stay out of it.
    writeSvg("Kit/parts.svg", "<circle id='ball' r='7'/>");
    EXPECT_THAT(bakeCleanly(), ElementsAre("Images/boat.sheet.json"));
    // A missing output is reason enough to bake, although its source is unchanged.
    fs::remove(options_.data / "Plists/boat.plist");
    EXPECT_THAT(bakeCleanly(), ElementsAre("Plists/boat.plist.json"));

    write("Texts/a.json", "{A: \"a\"}");
    bakeCleanly();
    // All texts are baked as one job named "Texts", so a second file bakes the first again too.
    write("Texts/b.json", "{B: \"b\"}");
    EXPECT_THAT(bakeCleanly(), ElementsAre("Texts"));

    // A copied data folder must count as current under its new path, so nothing in it may depend
    // on where it was baked.
    const engine::TemporaryFolder copy;
    fs::copy(data_.path(), copy.path(), fs::copy_options::recursive);
    options_.data = copy.path();
    EXPECT_THAT(bakeCleanly(), IsEmpty());
}

TEST_F(BakeryTest, ReusesAnotherFolderOnlyWhereItIsSoundAndCurrent) {
    bakeCleanly();
    const std::string picture = output("Images/boat.png");
    // Neither output can now be reused from `data_`: the picture is damaged, and the plist is
    // older than its source.
    data_.write("Images/boat.png", "damaged");
    write("Plists/boat.plist.json", "{Speed: 3}");

    const engine::TemporaryFolder fresh;
    options_.reuse = {data_.path()};
    options_.data = fresh.path();
    bakeCleanly();
    EXPECT_EQ(output("Images/boat.png"), picture);
    EXPECT_THAT(output("Plists/boat.plist"), HasSubstr(">3<"));
}

TEST_F(BakeryTest, RemovesWhatNoSourceMakesAnyLonger) {
    bakeCleanly();
    // A filtered bake must not mistake the outputs outside its filter for leftovers.
    options_.filters = {"Plists"};
    bakeCleanly();
    EXPECT_TRUE(exists("Images/boat.png"));

    options_.filters = {};
    fs::remove(options_.content / "Plists/boat.plist.json");
    // The source stays, but its sheet gets another name, so boat.png has no maker any longer. The
    // Plists folder has to go with its last file.
    write("Images/boat.sheet.json", "{sheet: \"ship\"}");
    bakeCleanly();
    EXPECT_FALSE(exists("Plists"));
    EXPECT_FALSE(exists("Images/boat.png"));
    EXPECT_TRUE(exists("Images/ship.png"));
}

TEST_F(BakeryTest, AFailedJobLeavesItsOldOutputWholeAndKeepsFailing) {
    write("Images/boat.images.json", "{stills: {one: \"boat.svg\"}}");
    bakeCleanly();
    const auto before = filesIn(options_.data / "Images");

    // The new scale would alter the still that already exists, and the missing drawing makes the
    // job fail. A partly written result would therefore show in the comparison with `before`.
    write("Images/boat.images.json", "{scale: 2, stills: {one: \"boat.svg\", two: \"missing\"}}");
    write("Plists/boat.plist.json", "{Speed: 3}");
    // With one thread the failing job comes first and stops the bake before the plist's turn, so
    // nothing is baked.
    options_.threads = 1;
    EXPECT_THAT(bake().baked, IsEmpty());
    // Now the plist is baked in spite of the fault, and the failed job must be tried and reported
    // again, not taken for done.
    options_.keepGoing = true;
    const BakeReport report = bake();
    EXPECT_THAT(report.baked, ElementsAre("Plists/boat.plist.json"));
    EXPECT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(filesIn(options_.data / "Images"), before);
}

TEST_F(BakeryTest, NamesTheFileLineAndReasonOfAFault) {
    const struct {
        std::string path, text, error;
    } cases[] = {
        {"a.plist.json", "{\n/* two\nlines */ A: 1\nB: 2}", "a.plist.json:4: expected ','"},
        {"a.plist.json", "{A: 1,\nA: 2}", "a.plist.json:2: the key 'A' appears twice"},
        {"a.plist.json", "{\n\"@base\": \"a\"}", "a.plist.json:2: bases refer to each other"},
        {"a.plist.json", "{A: \"2-6\",\nB: [\"-2-6\"]}", "a.plist.json:2: the range '-2-6' needs two non-negative"},
        {"a.plist.json", "{A: \"2-6\",\nB: \"2 - 6\"}", "a.plist.json:2: the range '2 - 6' needs"},
        {"a.image.svg", "<svg>\n<g></svg>", "a.image.svg:2: mismatched tag"},
        {"a.image.svg", "<svg viewBox='0 0 9 9'>\n<use href='kit:parts#oar'/></svg>",
         "a.image.svg:2: there is no 'oar'"},
        {"a.image.svg", "<svg>\n<g id='a'><use href='#a'/></g></svg>", "a.image.svg:2: parts use each other"},
        {"a.image.svg", "<svg>\n<g fill='var(--coat)'/></svg>", "a.image.svg:2: --coat has no value"},
        {"Images/a.sheet.json", "{svg: \"boat\",\nframs: 2}", "Images/a.sheet.json:2: unknown key 'frams'"},
        {"Images/a.sheet.json", "{svg: \"boat\",\ndo: \"oar rock\"}", "a.sheet.json:2: the drawing has no group 'oar'"},
        {"Images/a.sheet.json", "{svg: \"boat\",\ndo: \"ball wobble\"}", "a.sheet.json:2: unknown motion 'wobble'"},
        {"Images/a.sheet.json", "{svg: \"boat\", name: \"boat\"}", "the frame boat_01.png is also made by Images/a."},
        {"Images/a-b.sheet.json", "{svg: \"boat\"}", "the sheet name 'a-b' holds"},
        {"Images/a.sheet.json", "{svg: \"boat\", runs: [\n{start: 2}]}", "a.sheet.json:2: a_01.png is missing"},
        {"Images/a.sheet.json", "{svg: \"boat\", size: [2100, 4], trim: false}", "do not fit"},
        {"Texts/b.json", "{\nB: [\"a\", \"b\"]}", "Texts/b.json:2: 'B' needs five texts"},
        {"Texts/b.json", "{\nB: \"☠\"}", "Texts/b.json:2: the fonts have no '☠'"},
        {"Texts/b.json", "{\nA: \"again\"}", "Texts/b.json:2: 'A' is also in Texts/a.json"},
        {"Fonts/a.font.json", "{\nfamily: \"No Such Face\"}", "Fonts/a.font.json:2: the typeface No Such Face"},
        {"a.spriter.json", "{sheet: \"Images/boat\", objects: {\na: {image: \"oar\"}}}", "a.spriter.json:2: no sheet"},
        {"a.spriter.json", "{animations: {a: {\nease: \"ElasticOut\"}}}", "a.spriter.json:2: 'ElasticOut' is not"},
    };
    // Stays for all the cases, since one of them needs the key 'A' to be taken already.
    write("Texts/a.json", "{A: \"a\"}");
    for (const auto& [path, text, error] : cases) {
        write(path, text);
        // Exactly one error is allowed, so a fault must not bring others after it. The file is
        // then removed to keep it out of the next case.
        EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(error)));
        fs::remove(options_.content / path);
    }
    // Once the last faulty file is gone, the remaining content must bake without a fault.
    bakeCleanly();
}

}  // namespace
}  // namespace baker
