/*
 * Shows the notice inside a shop screen that is shifted in the window and shares its scene with
 * another dialog, then taps its dismiss button twice in quick succession. The shop stands in for
 * the delegate and counts the closes it is told of.
 */
#include "Classes/Application/Shared.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Scenes/InGameScene/Hud/NewEnemyDialog.h"
#include "Classes/Scenes/WorldMap/NoMoreToesMenu.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

/// A screen that sells for toes, and closes the notice as the real ones do.
struct Shop : Node, NoMoreToesMenuDelegate {
    void noMoreToesMenuClosePressed(NoMoreToesMenu& menu) override {
        ++closes;
        // No end action is passed, so the notice has to leave its parent by itself once it has
        // slid out.
        menu.closeToRandomEdgeWithEndAction(nullptr);
        menu.fadeBackgroundOut();
    }
    void updateToesBalance() override {}
    Node* getNodeChild() override { return nullptr; }

    int closes = 0;
};

class NoMoreToesMenuTest : public GameTest {
protected:
    static Node* named(const std::string& name) {
        const std::vector<Node*> nodes = nodesOfClass<Node>();
        const auto found = std::ranges::find(nodes, name, &Node::debugName);
        return found == nodes.end() ? nullptr : *found;
    }
};

TEST_F(NoMoreToesMenuTest, CoversTheWindowInsideAShiftedScreenAndReportsOneDismissal) {
    const auto scene = make<Scene>();
    const auto shop = make<Shop>();
    shop->setPosition({300, -120});
    scene->addChild(shop);
    show(scene);
    Shared::loadCommonAtlas();
    ASSERT_TRUE(loadSheet("hud"));
    const Ref<NewEnemyDialog> newEnemy = NewEnemyDialog::create("RaftEnemy");
    ASSERT_TRUE(newEnemy);
    scene->addChild(newEnemy);

    const auto notice = make<NoMoreToesMenu>();
    ASSERT_TRUE(notice->initWithDelegate(shop.get()));
    notice->show();
    notice->fadeBackgroundIn();
    step(1);
    // Showing the notice removes the dialog about a new enemy, although that one hangs on the
    // scene and not on the shop.
    EXPECT_FALSE(newEnemy->getParent());
    ASSERT_TRUE(notice->getParent());
    // The shop stands at (300, -120), so the notice's parent must make up for that shift to start
    // at the window's corner.
    EXPECT_EQ(notice->getParent()->convertToWorldSpace({}), Point());

    ASSERT_TRUE(named("dismiss_button"));
    tap(*named("dismiss_button"));
    step(0.05f);
    // After 0.05 seconds the notice is still on its way out; the second tap must not reach the
    // delegate.
    tap(*named("dismiss_button"));
    EXPECT_EQ(shop->closes, 1);
    step(1);
    EXPECT_FALSE(notice->getParent());
    EXPECT_THAT(shop->getChildren(), testing::IsEmpty());
}

}  // namespace
}  // namespace ombrelast
