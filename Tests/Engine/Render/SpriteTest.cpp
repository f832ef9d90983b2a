/*
 * Writes small sheets and pictures into the data folder and checks how they become frames,
 * textures and sprites. Most tests add a sheet to the shared SpriteFrameCache, look up its frames
 * by name and then remove, purge or replace them. The others feed in damaged files, which must be
 * refused with a problem that names the file, or run an animation over cached frames.
 */
#include "Tests/Engine/Render/PictureTest.h"

namespace engine {
namespace {

class SpriteTest : public PictureTest {
protected:
    SpriteFrameCache& cache_ = SpriteFrameCache::shared();
};

TEST_F(SpriteTest, ATrimmedFrameKeepsItsPlaceInTheWholePictureAndMirrorsWithIt) {
    writeSheet("sheet", Value::dictionary({{"a.png", frameEntry("{{2,4},{10,6}}", "{5,-2}", "{40,20}")},
                                           {"blank.png", frameEntry("{{0,0},{0,0}}", "{0,0}", "{40,20}")}}));
    // The frame with an empty rectangle must not get the sheet refused.
    ASSERT_TRUE(cache_.addSpriteFramesWithFile("sheet.plist"));
    const Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    // The trimmed part is centred in the whole and then shifted: (40 - 10) / 2 + 5 = 20 and (20 -
    // 6) / 2 - 2 = 5.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(20, 5));
    EXPECT_EQ(sprite->debugName(), "a.png");
    sprite->setFlipX(true);
    // Mirroring turns the horizontal shift round: 15 - 5 = 10.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(10, 5));
    // Only sheet.png exists; the name with the other extension must lead to the same texture.
    EXPECT_EQ(sprite->getTexture(), SpriteBatchNode::create("sheet.pvr.ccz")->getTexture());
}

TEST_F(SpriteTest, AnOldScreenDoesNotTakeASheetFromANewOne) {
    writeSheetOf("sheet", {"a.png"});
    cache_.addSpriteFramesWithFile("sheet.plist");
    cache_.removeSpriteFrames();
    EXPECT_FALSE(cache_.findSpriteFrame("a.png"));

    cache_.addSpriteFramesWithFile("sheet.plist");
    // The sheet was added twice and this is the first removal by its name, so the frame must
    // survive.
    cache_.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_TRUE(cache_.findSpriteFrame("a.png"));
    {
        SheetLease lease;
        lease.add("sheet.plist");
        // Removals by name must not use up the hold of the lease, however many there are.
        for (int i = 0; i < 3; ++i) cache_.removeSpriteFramesFromFile("sheet.plist");
        EXPECT_TRUE(cache_.findSpriteFrame("a.png"));
    }
    // The lease ended with its block, and nothing else holds the sheet.
    EXPECT_FALSE(cache_.findSpriteFrame("a.png"));
}

TEST_F(SpriteTest, TheSheetAddedLastWinsANameUntilItIsRemoved) {
    const auto pictureOfFlag = [&] { return cache_.spriteFrameByName("flag.png")->getTexture()->getPath(); };
    for (const std::string name : {"first", "second"}) {
        writeSheetOf(name, {"flag.png"});
        cache_.addSpriteFramesWithFile(name + ".plist");
    }
    EXPECT_THAT(pictureOfFlag(), testing::EndsWith("second.png"));
    // The frame of the same name from the earlier sheet comes to light again.
    cache_.removeSpriteFramesFromFile("second.plist");
    EXPECT_THAT(pictureOfFlag(), testing::EndsWith("first.png"));
}

TEST_F(SpriteTest, PurgingFreesOnlyWhatIsNotShownAndFramesComeBack) {
    writeSheetOf("shown", {"shown.png"});
    writeSheetOf("idle", {"idle.png"});
    cache_.addSpriteFramesWithFile("shown.plist");
    cache_.addSpriteFramesWithFile("idle.plist");
    const Ref<Sprite> sprite = add(Sprite::createWithSpriteFrameName("shown.png"));
    // Weak, so that the test itself does not keep the texture alive.
    const Weak<Texture> idle = cache_.spriteFrameByName("idle.png")->getTexture();

    Director::shared().purgeCachedData();
    step();
    EXPECT_FALSE(idle);
    // The texture on show was kept, so asking for its file gives the same object and not a second
    // copy.
    EXPECT_EQ(TextureCache::shared().addImage("shown.png"), sprite->getTexture());
    // The purged sheet must still yield its frames by name.
    EXPECT_TRUE(Sprite::createWithSpriteFrameName("idle.png"));
}

TEST_F(SpriteTest, AMissingFrameIsReportedUnlessItIsProbedFor) {
    EXPECT_FALSE(cache_.findSpriteFrame("ghost.png"));
    // Looking a frame up is a question and reports nothing; making a sprite from a missing one
    // does.
    EXPECT_THAT(problems(), testing::IsEmpty());
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("ghost.png"));
    expectProblemWith("ghost.png");
}

TEST_F(SpriteTest, DamagedSheetsAreRefusedWhole) {
    // In turn: no dictionary, a rectangle cut short, one that ends at 30 + 8 = 38 in a picture 32
    // wide, and one with a negative width.
    const Value damaged[] = {"text", frameEntry("{{0,0},{8", "{0,0}", "{8,8}"),
                             frameEntry("{{30,0},{8,8}}", "{0,0}", "{8,8}"),
                             frameEntry("{{9,9},{-8,8}}", "{0,0}", "{8,8}")};
    int number = 0;
    for (const Value& entry : damaged) {
        const std::string name = format("sheet%d", ++number);
        writeSheet(name, Value::dictionary({{"good", frameEntry("{{0,0},{8,8}}", "{0,0}", "{8,8}")}, {"bad", entry}}));
        EXPECT_FALSE(cache_.addSpriteFramesWithFile(name + ".plist")) << name;
        // One bad entry must also keep out the good frame beside it.
        EXPECT_FALSE(cache_.findSpriteFrame("good"));
        expectProblemWith(name + ".plist");
    }
    writeDataFile("frameless.plist", formatPropertyList(Value::dictionary({{"frames", "good"}})));
    EXPECT_FALSE(cache_.addSpriteFramesWithFile("frameless.plist"));
    expectProblemWith("frameless.plist");
}

TEST_F(SpriteTest, DamagedPicturesAreRefused) {
    const std::string png = *readFile(writePicture("good.png", Image(4, 4)));
    // Cutting 15 bytes removes the 12 of the closing chunk and 3 of the one before. Byte 16 is
    // where the width starts, after the signature and the header chunk's length and type.
    const std::pair<std::string, std::string> cases[] = {
        {"empty.png", ""},
        {"text.png", "This is no picture, however long it goes on."},
        {"truncated.png", png.substr(0, png.size() - 15)},
        {"huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff")},
    };
    for (const auto& [name, bytes] : cases) {
        writeDataFile(name, bytes);
        EXPECT_FALSE(Sprite::create(name)) << name;
        expectProblemWith(name);
    }
}

TEST_F(SpriteTest, APictureWithAWrongChunkLengthIsNotReadForEver) {
    std::string png = *readFile(writePicture("good.png", Image(4, 4)));
    // Goes in before the 4 length bytes that precede "IDAT". The new chunk claims over 500000
    // bytes, far more than the file has. The explicit size of 8 keeps the zero bytes in the
    // string.
    png.insert(png.find("IDAT") - 4, std::string("\0\x08\0\1tRNS", 8));
    EXPECT_FALSE(Image::load(writeDataFile("overlong.png", png)));
}

TEST_F(SpriteTest, AnAnimationWrapsRoundFromItsStartFrame) {
    const std::vector<std::string> names = {"0", "1", "2"};
    writeSheetOf("sheet", names);
    cache_.addSpriteFramesWithFile("sheet.plist");
    // The leading null must not count as a frame: with three frames, start 5 wraps to 5 % 3 = 2,
    // whereas four would give 1.
    SpriteFrames frames{nullptr};
    for (const std::string& name : names) frames.push_back(cache_.spriteFrameByName(name));

    const Ref<Sprite> sprite = add(Sprite::create());
    const Ref<Animate> action = animate(Animation::create(frames, 0.2f), 5);
    sprite->runAction(repeatForever(action));
    // An animation without frames must not disturb the one that is running.
    sprite->runAction(animate(Animation::create({}, 0.2f)));
    // Half a frame's time, so that each look falls in the middle of a frame and not on a change.
    step(0.1f);
    std::string shown;
    for (int i = 0; i < 6; ++i, step(0.2f)) {
        shown += sprite->debugName();
        // One past the frame on show and not wrapped: 3 while "2" is shown.
        EXPECT_EQ(action->getNextFrame(), shown.back() - '0' + 1);
    }
    EXPECT_EQ(shown, "201201");
}

}  // namespace
}  // namespace engine
