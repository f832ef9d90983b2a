/*
 * Drives menus with simulated fingers and checks which callbacks run. The fixture puts an empty
 * menu at the scene's origin, so that an item's position is also the point to touch, and loads the
 * two frames that button() names. Each button adds its letter to taps_, which tests compare with
 * the activations they expect. Other tests look at toggles, items without images, scale, opacity
 * and alignment.
 */
#include "Tests/Engine/Render/PictureTest.h"

namespace engine {
namespace {

constexpr Point kLeft{100, 100};
constexpr Point kRight{200, 100};

class MenuTest : public PictureTest {
protected:
    MenuTest() {
        writeSheetOf("buttons", {"up", "down"});
        SpriteFrameCache::shared().addSpriteFramesWithFile("buttons.plist");
        menu_->setPosition({0, 0});
    }

    template <class T>
    Ref<T> put(Ref<T> item, Point position) {
        item->setPosition(position);
        menu_->addChild(item);
        return item;
    }

    Ref<MenuItemImage> button(char name) {
        return MenuItemImage::create("up", "down", [this, name](MenuItem& item) {
            // The item has to be deselected before its callback runs.
            EXPECT_FALSE(item.isSelected());
            taps_ += name;
        });
    }

    Ref<Menu> menu_ = add(Menu::create());
    std::string taps_;
};

TEST_F(MenuTest, TheItemUnderTheFirstFingerWhenItLiftsIsActivated) {
    const Ref<MenuItemImage> left = put(button('L'), kLeft);
    put(button('R'), kRight);
    touchDown(kLeft);
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    EXPECT_FALSE(left->getNormalImage()->isVisible());
    touchDown(kLeft, 1);
    touchUp(kLeft, 1);
    // The second finger's tap has counted for nothing. The first finger now slides off L, which
    // gets its normal image back, and lifts over R; a later lift over no item activates nothing.
    touchMove(kRight);
    EXPECT_TRUE(left->getNormalImage()->isVisible());
    touchUp(kRight);
    drag(kLeft, {0, 0});
    EXPECT_EQ(taps_, "R");
}

TEST_F(MenuTest, NothingHiddenOrDisabledIsActivatedEvenIfThatHappensUnderTheFinger) {
    const Ref<MenuItemImage> item = put(button('L'), kLeft);
    // Each entry turns one thing off and on again. The last relies on menu_ to keep the menu alive
    // while it is off the scene.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { scene().setVisible(on); },
        [&](bool on) { menu_->setEnabled(on); },
        [&](bool on) { menu_->setTouchEnabled(on); },
        [&](bool on) { item->setVisible(on); },
        [&](bool on) { item->setEnabled(on); },
        [&](bool on) { on ? scene().addChild(menu_) : menu_->removeFromParent(); },
    };
    const Touch probe(0, kLeft);
    for (const auto& turn : switches) {
        touchDown(kLeft);
        turn(false);
        touchUp(kLeft);
        EXPECT_EQ(menu_->claimFor(probe), nullptr);
        tap(kLeft);
        EXPECT_FALSE(item->isSelected());
        turn(true);
        EXPECT_EQ(menu_->claimFor(probe), item);
        tap(kLeft);
        // Emptied for the next switch. A single L also shows that neither the interrupted touch
        // nor the tap while switched off has counted.
        EXPECT_EQ(std::exchange(taps_, {}), "L");
    }
}

TEST_F(MenuTest, AToggleAdvancesBeforeItsCallback) {
    const auto note = [this](MenuItem& item) {
        taps_ += std::to_string(as<MenuItemToggle>(&item)->getSelectedIndex());
    };
    const Ref<MenuItemToggle> toggle = put(MenuItemToggle::create({button('a'), button('b')}, note), kLeft);
    for (int i = 0; i < 3; ++i) tap(kLeft);
    // The index starts at 0 and is noted after it advances: 1, 0, 1. The sub-items' own callbacks
    // would have added a or b.
    EXPECT_EQ(taps_, "101");
    EXPECT_THAT(toggle->getChildren(), testing::ElementsAre(toggle->getSubItems()[1].get()));
}

TEST_F(MenuTest, AnItemMayHaveNoImageOrOneImageTwiceAndMayRemoveItsMenu) {
    const Ref<Sprite> image = Sprite::createWithSpriteFrameName("up");
    put(MenuItemSprite::create(image, image), kLeft);
    touchDown(kLeft);
    // With one sprite for both states, hiding the normal image after showing the selected one
    // would leave nothing to see.
    EXPECT_TRUE(image->isVisible());
    touchUp(kLeft);
    EXPECT_TRUE(image->isVisible());
    menu_->setOpacity(30);
    EXPECT_EQ(image->getOpacity(), 30);

    // The callback gives up the fixture's reference and removes the menu while the touch is still
    // being handled. The item has no image to take a size from, so it is given one; 24 lies just
    // inside half of 50.
    put(MenuItemImage::create([this] { std::exchange(menu_, nullptr)->removeFromParent(); }), kRight)
        ->setContentSize({50, 50});
    tap(kRight + Point(24, 24));
    step();
    EXPECT_FALSE(menu_);
}

TEST_F(MenuTest, ALabelItemReturnsToItsSizeAfterQuickTaps) {
    writeFont();
    const Ref<MenuItemLabel> item = put(MenuItemLabel::create(LabelBMFont::create("AB", "font.fnt")), kLeft);
    item->setScale(2);
    // A press 0.03 seconds after the last may find the item still enlarged. It must return to 2,
    // not to the scale found at that press.
    for (int i = 0; i < 3; ++i) {
        drag(kLeft, kLeft);
        EXPECT_GT(item->getScale(), 2);
        step(0.03f);
    }
    step(0.5f);
    EXPECT_FLOAT_EQ(item->getScale(), 2);
}

TEST_F(MenuTest, OpacityReachesItemsAndAColourNodesChildrenButNotASpritesChildren) {
    const Ref<MenuItemImage> item = put(button('L'), kLeft);
    const Ref<ColorNode> group = add(ColorNode::create());
    const Ref<Sprite> member = Sprite::create();
    group->addChild(member);
    const Ref<Sprite> parent = add(Sprite::create());
    const Ref<Sprite> child = Sprite::create();
    parent->addChild(child);

    for (Node* faded : std::initializer_list<Node*>{menu_, group, parent}) faded->setOpacity(100);
    EXPECT_EQ(item->getOpacity(), 100);
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 100);
    EXPECT_EQ(member->getOpacity(), 100);
    EXPECT_EQ(child->getOpacity(), 255);
}

TEST_F(MenuTest, ItemsAreLinedUpAboutTheMenusPosition) {
    const Ref<MenuItem> small = put(button('a'), kLeft);
    const Ref<MenuItem> large = put(button('b'), kLeft);
    large->setScale(2);
    // The row is 20 + 10 + 40 = 70 wide and starts at -35, so the centres lie at -35 + 10 = -25
    // and 35 - 20 = 15.
    menu_->alignItemsHorizontally(10);
    EXPECT_EQ(small->getPosition(), Point(-25, 0));
    EXPECT_EQ(large->getPosition(), Point(15, 0));
}

}  // namespace
}  // namespace engine
