/*
 * Runs the credits and checks how the column scrolls, answers touches and finally asks for the
 * next screen. open() keeps the layer in layer_, and the tests then compare height(), which grows
 * from 0 as the column rises, with end(), where it stops. Time and touches both move the column,
 * but neither may carry it below 0. The screen asked for at the close depends on setReturnToMap().
 */
#include <filesystem>

#include "Classes/Application/Text/Localization.h"
#include "Classes/Scenes/Credits/CreditsScene.h"
#include "Tests/Classes/Scenes/FakeNavigation.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CreditsTest : public GameTest {
protected:
    void open() {
        const auto credits = make<CreditsScene>();
        ASSERT_TRUE(credits->initWithDelegate(&navigation_));
        layer_ = credits->getCreditsLayer();
        show(credits);
    }
    float height() const { return layer_->getScrollLayer()->getPositionY(); }
    // The column's bottom lies below zero, so its negative is the height at which scrolling ends:
    // a bottom of -3000 gives 3000.
    float end() const { return static_cast<float>(-layer_->getScrollLayer()->getBottom()); }

    FakeNavigation navigation_;
    Ref<CreditsLayer> layer_;
};

TEST_F(CreditsTest, DraggingStartsAfterTheLogoAndStaysWithinTheColumn) {
    open();
    // Straight after opening the logo still has its turn, so this drag must not move the column.
    drag({600, 100}, {600, 600});
    EXPECT_EQ(height(), 0);

    step(1);
    const float before = height();
    step(1);
    // The column rises by 0.18 of the window's height a second, which is 180 in a window 1000
    // high.
    EXPECT_NEAR(height() - before, 0.18f * winSize().height, 0.1f);
    touchDown({600, 700});
    touchMove({600, 10});
    // The finger is still down, so a whole second passes without the column scrolling on by
    // itself.
    step(1);
    EXPECT_EQ(height(), 0);
    touchMove({600, 90000});
    EXPECT_EQ(height(), end());
}

TEST_F(CreditsTest, TheColumnRisesFromBelowTheWindowAndStopsWithTheThanksInTheMiddle) {
    open();
    const CreditsScrollLayer& column = *layer_->getScrollLayer();
    // Returns null when no line bears the text; both results are checked before they are used.
    const auto lineAt = [&column](const std::string& text) -> const Node* {
        for (const auto& line : column.getChildren()) {
            if (line->debugName() == text) return line;
        }
        return nullptr;
    };
    const Node* heading = lineAt(localized("CREDITS_GAME_DESIGN"));
    const Node* thanks = lineAt(localized("CREDITS_THANKS_FOR_PLAYING"));
    ASSERT_TRUE(heading && thanks);
    // The cast drops the fraction towards zero: for a height of 768, -38.4 becomes -38.
    EXPECT_EQ(heading->getPositionY(), static_cast<int>(-0.05f * winSize().height));
    std::vector<const Sprite*> logos;
    for (const auto& child : column.getChildren()) {
        // Labels pass as sprites too and have to be sorted out, or the logo would not be the one
        // picture found.
        if (const auto* sprite = as<Sprite>(child); sprite && !as<LabelBMFont>(child)) logos.push_back(sprite);
    }
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0]->getPosition(), winSize().center());
    EXPECT_NEAR(logos[0]->boundingBox().size.width, 2.5f * logos[0]->getContentSize().width, 0.5f);

    // The tolerance below, 0.003 of the height, is what the column covers in a sixtieth of a
    // second at 0.18 a second.
    ASSERT_TRUE(stepUntil([this] { return height() >= end(); }));
    // The last frame's step may carry it a little past the middle.
    EXPECT_NEAR(thanks->convertToWorldSpace({}).y + thanks->getContentSize().height / 2, winSize().height / 2,
                0.003f * winSize().height);
}

TEST_F(CreditsTest, ATouchAtTheEndPutsOffTheClosing) {
    open();
    layer_->setReturnToMap(true);
    ASSERT_TRUE(stepUntil([this] { return height() >= end(); }));
    // The touch falls within the pause at the end and holds off the closing. The pause then starts
    // anew on release: nothing is asked for after 1.9 seconds, but by 2.2 it is.
    step(1.5f);
    touchDown({600, 300});
    step(3);
    touchUp({600, 300});
    step(1.9f);
    EXPECT_THAT(navigation_.asked, IsEmpty());
    step(0.3f);
    EXPECT_THAT(navigation_.asked, ElementsAre("loading, world map"));
}

TEST_F(CreditsTest, WhatTheFileLacksIsLeftOut) {
    // One section with a gap where name2 would be, and no other section at all. The column must
    // still open, show "First" and run to its close.
    const Value gapped = Value::dictionary({{"name1", "First"}, {"name3", "Beyond the count"}});
    const std::filesystem::path file =
        writeDataFile("Credits.plist", formatPropertyList(Value::dictionary({{"CREDITS_IT_TEAM", gapped}})));
    std::vector<std::string> paths = FileSystem::shared().getSearchPaths();
    // The folder goes to the front, and before open(), so that this Credits.plist is found ahead
    // of any other.
    paths.insert(paths.begin(), file.parent_path().string());
    FileSystem::shared().setSearchPaths(paths);
    open();

    std::vector<std::string> lines;
    for (const auto& line : layer_->getScrollLayer()->getChildren()) lines.push_back(line->debugName());
    EXPECT_THAT(lines, testing::Contains("First"));
    EXPECT_THAT(lines, testing::Not(testing::Contains("Leak Hunters")));
    ASSERT_TRUE(stepUntil([this] { return !navigation_.asked.empty(); }));
    EXPECT_THAT(navigation_.asked, ElementsAre("options"));
}

}  // namespace
}  // namespace ombrelast
