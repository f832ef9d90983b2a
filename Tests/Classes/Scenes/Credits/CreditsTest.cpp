#include <filesystem>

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
    float end() const { return static_cast<float>(-layer_->getScrollLayer()->getBottom()); }

    FakeNavigation navigation_;
    Ref<CreditsLayer> layer_;
};

TEST_F(CreditsTest, DraggingStartsAfterTheLogoAndStaysWithinTheColumn) {
    open();
    drag({600, 100}, {600, 600});
    EXPECT_EQ(height(), 0);

    step(1);
    const float before = height();
    step(1);
    EXPECT_NEAR(height() - before, 0.18f * winSize().height, 0.1f);
    touchDown({600, 700});
    touchMove({600, 10});
    step(1);
    EXPECT_EQ(height(), 0);
    touchMove({600, 90000});
    EXPECT_EQ(height(), end());
}

TEST_F(CreditsTest, ATouchAtTheEndPutsOffTheClosing) {
    open();
    layer_->setReturnToMap(true);
    ASSERT_TRUE(stepUntil([this] { return height() >= end(); }));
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
    const Value gapped = Value::dictionary({{"name1", "First"}, {"name3", "Beyond the count"}});
    const std::filesystem::path file =
        writeDataFile("Credits.plist", formatPropertyList(Value::dictionary({{"CREDITS_IT_TEAM", gapped}})));
    std::vector<std::string> paths = FileSystem::shared().getSearchPaths();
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
