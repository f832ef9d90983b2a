/*
 * Reads SCMLX wrappers and the SCML animation files they name, and compares what lands in the
 * widget with the text that went in. A wrapper names the widget's class by its root and holds its
 * settings; the animation file supplies folders, sizes, timelines and keys, and settings such as
 * image sizes are filled in from it. Tests use parseSCMLX to read into an existing widget or
 * createSpriterFromSCMLX to have the class chosen. The files p.scmlx and p.scml are shared by all
 * the helpers, so the later write is the one that is read.
 */
#include "Classes/Extensions/Spriter/SpriterParser.h"
#include "Tests/Classes/Extensions/Spriter/SpriterTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A wrapper and an animation file with every kind of entry, and some that other tools write.
const std::string kRichWrapper =
    "<objref id='slot' folder='1' file='0' scmlx='Assets/none.scmlx'/>"
    "<img_prop id='a' folder='0' file='0'><clip folder='0' file='1'/><replace folder='0' file='1'/>"
    "<blend type='sub'/><blend type='dim'/>"
    "<particle particleEffect='fx/sparks.plist' positionType='grouped' autoRemoveOnFinish='yes'/></img_prop>";
// Several entries are there to be passed over or to fall back: ids with gaps, bones, a varline and
// a tag list, a name used twice, odd words for looping, and a character map that shares its name
// with the idle animation.
const std::string kRichAnimations =
    "<data><folder id='0'><file id='0' name='parts/a.png' width='40.5' height='20'/>"
    "<file id='1' name='b.png' width='8' height='6'/><file id='7' name='lost.png'/></folder>"
    "<folder id='1' name='x__ref'><file id='0' name='slot.png' width='200' height='80'/></folder>"
    "<folder id='9'><file id='0' name='far.png'/></folder><tag_list><i name='t'/></tag_list>"
    "<entity><obj_info name='bone_0' type='bone'/>"
    "<animation id='3' name='idle' length='1000.5'><mainline><key id='0' time='100'><bone_ref id='0'/>"
    "<object_ref id='4' timeline='1' key='1' z_index='2'/></key></mainline>"
    "<timeline id='0' object_type='bone'><key id='0'><bone x='1'/></key></timeline>"
    "<timeline id='1'><key id='0' spin='0'><object/></key><meta><varline def='0'/></meta>"
    "<key id='1' time='500' spin='-1'><object folder='9'/>"
    "<object folder='0' file='1' x='100' y='-4' pivot_x='.25' scale_x='2' angle='30' a='.5'/></key></timeline>"
    "<eventline/><meta/></animation>"
    "<animation name='twice' length='1'/><animation name='twice' length='2'/><animation name='no' looping='no'/>"
    "<animation name='false' looping='false'/><animation name='zero' looping='0'/>"
    "<character_map name='idle'/></entity></data>";

class SpriterParserTest : public SpriterTest {
protected:
    /// Writes p.scmlx with that root and children, naming p.scml.
    std::string writeWrapper(const std::string& root, const std::string& children) const {
        // Replaces p.scml each time, so a test that needs other animations must write them after
        // this call.
        writeDataFile("p.scml", "<data><entity>" + animation("idle") + "</entity></data>");
        // The root text may carry attributes, as the button's does, and so cannot serve as the
        // closing tag as well. The reader accepts this one for any root.
        return writeDataFile("p.scmlx", "<" + root + " scml='Assets/p.scml'>" + children + "</end>");
    }

    /// Reads both files into a plain animation.
    Ref<SpriterAnim> read(const std::string& children, const std::string& scml) const {
        const std::string path = writeWrapper("SCMLAnimation", children);
        // Has to follow writeWrapper, which has just put its own small animation into the same
        // file.
        writeDataFile("p.scml", scml);
        auto widget = makeWithInit<SpriterAnim>();
        EXPECT_TRUE(SpriterParser::create()->parseSCMLX(path, *widget));
        return widget;
    }
};

TEST_F(SpriterParserTest, ReadsFoldersAndAnimationsAndPassesOverWhatOtherToolsAdd) {
    const auto anim = read(kRichWrapper, kRichAnimations);

    // The list of images holds all five files, but this one has no place for lost.png with its id
    // of 7 or for folder 9. Folder 1, whose file stands for a nested widget, stays empty.
    EXPECT_EQ(anim->getfiles(), (SpriterAnim::Files{{"a.png", "b.png"}, {}}));
    ASSERT_EQ(anim->getimageFiles().size(), 5u);
    const SpriterFile& first = anim->getimageFiles()[0];
    // The directory is dropped from the name, and the width of 40.5 is cut to a whole 40; the
    // image's own size below keeps the fraction.
    EXPECT_EQ(std::tie(first.folderID, first.fileID, first.fileName, first.width, first.height),
              std::tuple(0, 0, "a.png", 40, 20));

    const SpriterExtension& slot = *anim->getspriterExtensions().at(0);
    // The size is not in the wrapper: it comes from folder 1, file 0 of the animation file.
    EXPECT_EQ(std::tie(slot.objID, slot.width, slot.height, slot.refType), std::tuple("slot", 200, 80, "objref"));
    const SpriterImage& image = *anim->getspriterImageProperties().at(0);
    EXPECT_EQ(image.imageSize, Size(40.5f, 20));
    EXPECT_EQ(image.clipImageSize, Size(8, 6));
    EXPECT_EQ(image.replacementImageSize, Size(8, 6));
    EXPECT_EQ(image.blendFunction(), kBlendMultiply);
    // The effect's directory is dropped like that of a picture. The lower case yes does not count
    // as true; YES in capitals does.
    EXPECT_EQ(std::tie(image.particleFilename, image.particlePositionType, image.autoRemoveParticlesOnFinish),
              std::tuple("sparks.plist", ParticleSystem::PositionType::Grouped, false));

    std::map<std::string, std::pair<double, bool>> lengthAndLooping;
    for (const auto& [name, animation] : anim->getanimations())
        lengthAndLooping[name] = {animation->duration, animation->looping};
    // The map sorts by name. Of two animations called twice the later one, of length 2, wins.
    // Looping is switched off by false and 0, while no leaves it on, and a missing length is 0.
    EXPECT_THAT(lengthAndLooping,
                ElementsAre(Pair("false", Pair(0, false)), Pair("idle", Pair(1000.5, true)), Pair("no", Pair(0, true)),
                            Pair("twice", Pair(2, true)), Pair("zero", Pair(0, false))));

    const SpriterAnimation& idle = *anim->getanimations().at("idle");
    EXPECT_EQ(idle.animID, 3);
    ASSERT_EQ(idle.mainline.size(), 1u);
    EXPECT_EQ(std::tie(idle.mainline[0].startsAt, idle.mainline[0].keyID), std::tuple(100, 0));
    // The mainline key also has a bone_ref, which is not kept among the object refs.
    ASSERT_EQ(idle.mainline[0].objectRefs.size(), 1u);
    const SpriterObjectRef& ref = idle.mainline[0].objectRefs[0];
    EXPECT_EQ(std::tie(ref.timelineId, ref.timelineKey, ref.ref_id, ref.ref_zindex), std::tuple(1, 1, 4, 2));

    // This key has an empty object, so its values are the defaults: full scale and opacity and the
    // pivot at 0,1. Its spin of 0 is read as 1.
    const SpriterTimelineKey* plain = idle.findKey(1, 0);
    // The key holds two objects, and the second replaces the folder of 9 that the first one set.
    // The meta element between the two keys does not end the timeline.
    const SpriterTimelineKey* posed = idle.findKey(1, 1);
    ASSERT_TRUE(plain && posed && !idle.findKey(1, 2));
    EXPECT_EQ(std::tie(plain->spin, plain->time, plain->scaleX, plain->scaleY, plain->opacity),
              std::tuple(1, 0, 1, 1, 1));
    EXPECT_EQ(plain->anchorPoint, Point(0, 1));
    EXPECT_EQ(std::tie(posed->spin, posed->time, posed->folder, posed->file, posed->keyID, posed->timelineID),
              std::tuple(-1, 500, 0, 1, 1, 1));
    EXPECT_EQ(std::tie(posed->scaleX, posed->scaleY, posed->rotation, posed->opacity), std::tuple(2, 1, 30, 0.5f));
    EXPECT_EQ(posed->position, Point(100, -4));
    EXPECT_EQ(posed->anchorPoint, Point(0.25f, 1));
}

// Creating a widget and reading into one accept different roots. The last column tells whether
// parseSCMLX takes the root; SCMLAnim, SCMLToggler and the bitmap font label can be created but
// not read in place.
TEST_F(SpriterParserTest, TheRootNamesTheWidgetAndOnlyFiveRootsCanBeReadIntoAWidgetOfTheGame) {
    const auto kindOf = [](SpriterAnim* widget) -> std::string {
        if (!widget) return "none";
        if (as<SpriterAnimMenuItemToggle>(widget)) return "toggle";
        if (as<SpriterAnimMenuItemButton>(widget)) return "button";
        if (as<SpriterAnimMenu>(widget)) return "menu";
        if (as<SpriterAnimManual>(widget)) return "manual";
        if (as<SpriterAnimBMFontLabel>(widget)) return "label";
        return "animation";
    };
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"SCMLAnimation", "animation", true}, {"SCMLAnim", "animation", false},    {"SCMLMenu", "menu", true},
        {"SCMLButton", "button", true},       {"SCMLToggle", "toggle", true},      {"SCMLToggler", "toggle", false},
        {"SCMLManual", "manual", true},       {"SCMLBMFontLabel", "label", false}, {"SCMLTTFLabel", "none", false},
        {"scmlanimation", "none", false},
    };
    for (const auto& [root, kind, readInPlace] : cases) {
        const std::string path = writeWrapper(root, "");
        const Ref<SpriterAnim> made = SpriterParser::create()->createSpriterFromSCMLX(path, nullptr);
        EXPECT_EQ(kindOf(made), kind) << root;
        if (made) {
            EXPECT_TRUE(made->getanimations().contains("idle")) << root;
            const auto* type = made->getspriterTypeData();
            // Each widget that was created must have type data; without it the empty text fails
            // the comparison instead of a null pointer being followed.
            EXPECT_EQ(type ? type->scmlPath : "", "Assets/p.scml") << root;
        }
        EXPECT_EQ(SpriterParser::create()->parseSCMLX(path, *makeWithInit<SpriterAnim>()), readInPlace) << root;
        // Both calls together report one problem unless both succeed, and that also holds for a
        // root that neither of them accepts.
        EXPECT_THAT(takeProblems(), testing::SizeIs(made && readInPlace ? 0 : 1)) << root;
    }
}

TEST_F(SpriterParserTest, ReadsTheSettingsOfEachRoot) {
    const auto made = [&](const std::string& root, const std::string& children) {
        Ref<SpriterAnim> widget =
            SpriterParser::create()->createSpriterFromSCMLX(writeWrapper(root, children), nullptr);
        EXPECT_TRUE(widget) << root;
        return widget;
    };

    const auto button = made(
        "SCMLButton id='b' default_anim='idle' padding_top='1' padding_left='2' padding_bottom='3' padding_right='4'",
        "<normal_anim name='idle'/><normal_anim name='later'/><selected_anim name='down'/><disabled_anim/>"
        "<background_img folder='2' file='5'/>");
    const auto& b = *as<SpriterButtonType>(button->getspriterTypeData());
    // Where a setting comes twice the first one counts, so later is ignored; with animations of
    // the same name it is the last. An entry without a name gives an empty text.
    EXPECT_EQ(std::tie(b.objID, b.defaultAnimation, b.normalAnimation, b.selectedAnimation, b.disabledAnimation),
              std::tuple("b", "idle", "idle", "down", ""));
    EXPECT_EQ(
        std::tie(b.paddingTop, b.paddingLeft, b.paddingBottom, b.paddingRight, b.backgroundFolder, b.backgroundFile),
        std::tuple(1, 2, 3, 4, 2, 5));

    const auto menu = made("SCMLMenu id='m' sprite_plist='menus.plist' path='ui/'",
                           "<appear_anim name='in'/><appear_anim name='again'/><idle_anim/>"
                           "<disappear_anim name='out'/><background_img folder='1' file='3'/>");
    const auto& m = *as<SpriterMenuType>(menu->getspriterTypeData());
    EXPECT_EQ(std::tie(m.objID, m.spritePlist, m.pathPrefix, m.appearAnimation, m.idleAnimation, m.disappearAnimation),
              std::tuple("m", "menus.plist", "ui/", "in", "", "out"));
    EXPECT_EQ(std::tie(m.backgroundFolder, m.backgroundFile), std::tuple(1, 3));

    const auto toggle =
        made("SCMLToggle padding_top='9'",
             "<background_img folder='2' file='5'/><toggle_state id='on' normal='idle' selected='down'/>"
             "<menuitem id='x' folder='1'/><toggle_state id='off' normal='off'/>");
    const auto& t = *as<SpriterToggleType>(toggle->getspriterTypeData());
    // A toggle takes neither padding nor a background, though both were written, and the fields
    // stay at 0.
    EXPECT_EQ(std::tie(t.paddingTop, t.backgroundFolder), std::tuple(0, 0));
    ASSERT_EQ(t.stateArray.size(), 2u);
    // The second state has no selected animation, which is kept as an empty text.
    EXPECT_EQ(std::tie(t.stateArray[1].name, t.stateArray[1].normalState, t.stateArray[1].selectedState),
              std::tuple("off", "off", ""));
    EXPECT_EQ(as<SpriterAnimMenuItemToggle>(toggle)->getsubStates().size(), 2u);
    // A menuitem element is read as a nested widget like an objref, and the element's name is kept
    // as its kind.
    EXPECT_EQ(toggle->getspriterExtensions().at(0)->refType, "menuitem");

    const auto label = made("SCMLBMFontLabel offset='{3,-4}'",
                            "<font name='body' size='40'/><align vertical='top' horizontal='middle'/>"
                            "<color r='1' g='2' b='3'/><width any='100'/><linebreak/><string> 12 </string>");
    // Bitmap font labels keep their settings in the type named after the other sort of label.
    const auto& l = *as<SpriterTTFLabelType>(label->getspriterTypeData());
    // The font size of 40 is halved, middle means centred, and the spaces round the text are
    // trimmed.
    EXPECT_EQ(std::tie(l.fontName, l.fontSize, l.vertAlign, l.horzAlign, l.labelText),
              std::tuple("body", 20, VerticalTextAlignment::Top, TextAlignment::Center, "12"));
    EXPECT_EQ(l.labelColor, (Color3B{1, 2, 3}));
    // Width and offset depend on the device type, so the expected values are scaled the same way;
    // the width is then cut to a whole number.
    EXPECT_EQ(l.width, static_cast<int>(100 * typeDevice()));
    EXPECT_EQ(l.offset, Point(3, -4) * typeDevice());
}

TEST_F(SpriterParserTest, EveryTruncationOfEitherFileIsReadAsFarAsItGoes) {
    const std::string path = writeWrapper("SCMLAnimation", kRichWrapper);
    for (std::size_t length = 0; length < kRichAnimations.size(); ++length) {
        writeDataFile("p.scml", kRichAnimations.substr(0, length));
        // The root tag is <data>, with its bracket at index 5, so reading succeeds from a length
        // of 6 onwards, whatever is cut off after that.
        const bool rooted = length > kRichAnimations.find('>');
        EXPECT_EQ(SpriterParser::create()->parseSCMLX(path, *makeWithInit<SpriterAnim>()), rooted) << length;
    }
    // Clears what the cut files reported before the wrapper has its turn.
    takeProblems();

    // The loop left the file one character short, so it is written again in full.
    writeDataFile("p.scml", kRichAnimations);
    const std::string wrapper = "<SCMLMenu scml='Assets/p.scml'><appear_anim name='idle'/>" + kRichWrapper + "</end>";
    for (std::size_t length = 0; length < wrapper.size(); ++length) {
        writeDataFile("p.scmlx", wrapper.substr(0, length));
        // No result is expected here, because a cut may fall inside the root tag; the calls only
        // have to return for each length.
        SpriterParser::create()->createSpriterFromSCMLX(path, nullptr);
    }
    takeProblems();
}

TEST_F(SpriterParserTest, AFileThatBreaksOffIsReadAsFarAsItGoesAndNamedInAProblem) {
    writeDataFile("p.scml", kRichAnimations);
    const std::string wrapper = "<SCMLMenu scml='Assets/p.scml'><appear_anim name='idle'/>" + kRichWrapper + "</end>";
    // The cut falls between two entries, so no tag is torn and only the end of the root is
    // missing. The widget is still made, with one problem that names the wrapper.
    const std::string path = writeDataFile("p.scmlx", wrapper.substr(0, wrapper.find("<img_prop")));
    EXPECT_TRUE(SpriterParser::create()->createSpriterFromSCMLX(path, nullptr));
    EXPECT_THAT(takeProblems(),
                ElementsAre(testing::AllOf(testing::HasSubstr(path), testing::HasSubstr("breaks off"))));

    // The whole wrapper gives no problem, although its closing tag does not match the root's name.
    writeDataFile("p.scmlx", wrapper);
    EXPECT_TRUE(SpriterParser::create()->createSpriterFromSCMLX(path, nullptr));
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(SpriterParserTest, EasingWordsNameTheirCurves) {
    const std::pair<const char*, InterpolatorType> cases[] = {
        {"EaseIn", InterpolatorType::EaseIn},
        {"ElasticOutIn", InterpolatorType::ElasticOutIn},
        {"ExponentialInOut", InterpolatorType::ExponentialInOut},
        {"easein", InterpolatorType::Linear},
        {"", InterpolatorType::Linear},
    };
    for (const auto& [word, type] : cases) EXPECT_EQ(SpriterParser::interpTypeForString(word), type) << word;
}

}  // namespace
}  // namespace ombrelast
