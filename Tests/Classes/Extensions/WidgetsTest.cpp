/*
 * Builds buttons, dialogs, panels, curved text, area nodes and emitters and measures the nodes,
 * quads and vertices they produce. Some of the behaviour is only there after time has passed, so
 * those tests add the widget to the scene and step before they read positions or tap. The fixture
 * loads the shared atlas first and offers two helpers, one for a button of a given width and one
 * for the extent of what an area shows.
 */
#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Extensions/Sprites/CSFadySprite.h"
#include "Classes/Extensions/Sprites/CSScaledSprite.h"
#include "Classes/Extensions/Sprites/EmittingAnimatedSprite.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Extensions/Widgets/CurvedText.h"
#include "Classes/Extensions/Widgets/CustomDialog.h"
#include "Classes/Extensions/Widgets/EllipticalAreaNode.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

class WidgetsTest : public GameTest {
protected:
    WidgetsTest() { Shared::loadCommonAtlas(); }

    static Ref<MenuItemWithImageAndText> button(float width, const std::string& caption) {
        const auto face = Node::create();
        face->setContentSize({width, 50});
        return MenuItemWithImageAndText::createWithNormalSprite(face, nullptr, caption, Fonts::heading(),
                                                                Fonts::heading());
    }

    /// The box around what an area node draws in any colour.
    static Rect visibleExtent(EllipticalAreaNode& area) {
        area.redraw();
        // Starts inside out, at 1e6 and -1e6, so the first visible vertex sets both corners. An
        // area with no visible vertex would give a box of negative size.
        Point low{1e6, 1e6};
        Point high = -low;
        for (const Vertex& vertex : area.getVertices()) {
            if (vertex.color.a == 0) continue;
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(WidgetsTest, CurvedTextBendsEveryAccentedCharacterAndShrinksToItsArc) {
    const auto text = CurvedText::curvedTextWithBadge(*Node::create(), "Équipage héroïque déchaîné");
    const Node* first = text->getChildByTag(0);
    // The text has 26 characters, tagged 0 to 25, but more bytes than that in UTF-8 because of its
    // accents; counting bytes would put the last letter under a higher tag.
    const Node* last = text->getChildByTag(25);
    ASSERT_TRUE(first && last);
    EXPECT_LT(first->getScaleY(), 1);
    // Equal and opposite turns at the ends mean that the line is centred on its arc, which spans
    // 0.45 radians, about 26 degrees, from the first to the last character.
    EXPECT_NEAR(first->getRotation(), -last->getRotation(), 0.01);
    EXPECT_NEAR(toRadians(last->getRotation() - first->getRotation()), 0.45, 0.02);

    text->setString("Yo");
    EXPECT_EQ(text->getChildByTag(0)->getScaleX(), 0.53f);
    text->setString("");
}

TEST_F(WidgetsTest, ANineSlicePanelFillsItsSizeWithUnstretchedCorners) {
    const auto panel = add(CSScaledSprite::createSpriteWithSpriteFrameName("dismiss_a.png"));
    panel->setContentSize({300, 200});
    step();
    const Rect corner = panel->getTopRight()->boundingBox();
    const Rect middle = panel->getCentre()->boundingBox();
    EXPECT_THAT(Point(corner.maxX(), corner.maxY()), isNear({300, 200}));
    // The middle ends exactly where the corner begins, so the two neither overlap nor leave a gap.
    EXPECT_THAT(Point(middle.maxX(), middle.maxY()), isNear(corner.origin));
    EXPECT_EQ(panel->getTopRight()->getScale(), 1);

    EXPECT_FALSE(CSScaledSprite::createSpriteWithSpriteFrameName("absent.png"));
    EXPECT_EQ(takeProblems().size(), 1u);
}

TEST_F(WidgetsTest, AFadySpriteFadesByItsCornersAndByItsOwnOpacity) {
    const auto fade = CSFadySprite::createWithSpriteFrameName("dismiss_a.png");
    fade->setOpacity_tl(128);
    fade->setOpacity_tr(128);
    fade->setColour_bl({255, 0, 0});
    fade->setOffset_br({4, -2});
    fade->setColor({0, 0, 255});
    const auto alphaAt = [&](Corner corner) { return fade->getQuad()[static_cast<std::size_t>(corner)].color.a; };
    EXPECT_EQ(alphaAt(Corner::TopLeft), 128);
    EXPECT_EQ(alphaAt(Corner::BottomRight), 255);
    EXPECT_EQ(fade->getQuad()[static_cast<std::size_t>(Corner::BottomLeft)].color.g, 0);
    // White is stored multiplied by the corner's alpha: 255 * 128 / 255 = 128.
    EXPECT_EQ(fade->getQuad()[static_cast<std::size_t>(Corner::TopRight)].color.b, 128);  // its own blue is ignored

    fade->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is about 64 for a faded corner, while an opaque
    // one gets just the sprite's 128.
    EXPECT_NEAR(alphaAt(Corner::TopRight), 64, 1);
    EXPECT_NEAR(alphaAt(Corner::BottomLeft), 128, 1);
    const Quad plain = CSFadySprite::createWithSpriteFrameName("dismiss_a.png")->getQuad();
    const std::size_t moved = static_cast<std::size_t>(Corner::BottomRight);
    EXPECT_THAT(fade->getQuad()[moved].position, isNear(plain[moved].position + Point(4, -2)));
}

TEST_F(WidgetsTest, ACaptionShrinksToFitButIsNeverMirrored) {
    // A button keeps 40 of its width free, so 140 leaves 100 for the caption. At a width of 30 the
    // room would be -10, and a scale taken from it would turn the text round; the caption then
    // stays at full size. An empty caption has no width to divide by and keeps 1 as well.
    EXPECT_NEAR(button(140, "A very long caption")->getLabel()->boundingBox().size.width, 100, 0.01);
    EXPECT_EQ(button(140, "Go")->getLabel()->getScale(), 1);
    EXPECT_EQ(button(140, "")->getLabel()->getScale(), 1);
    EXPECT_EQ(button(30, "Go")->getLabel()->getScale(), 1);
}

TEST_F(WidgetsTest, ADialogTellsItsDelegateOnceAndLeaves) {
    // Declared before the dialog and so destroyed after it, which keeps the delegate pointer valid
    // for as long as this function holds the dialog.
    struct Opener : Object, CustomDialogDelegate {
        void dialogClosing(CustomDialog&) override { ++closings; }
        int closings = 0;
    } opener;
    const auto dialog = make<CustomDialog>();
    ASSERT_TRUE(dialog->initWithDelegate(&opener, "dismiss_a.png", true, "Ahoy", "Land ho"));
    add(dialog)->show();
    step(1);
    EXPECT_THAT(dialog->getPosition(), isNear(winSize().center()));

    tap(*dialog->getDismissButton());
    // The tap has already begun the closing; this second request must not tell the delegate again.
    dialog->close();
    step(1);
    EXPECT_EQ(opener.closings, 1);
    EXPECT_FALSE(dialog->getParent());
}

TEST_F(WidgetsTest, ACaptionSitsOnTheFaceOfItsButtonAndRisesWhileItIsHeld) {
    const std::pair<const char*, Point> faces[] = {{"button_sml.png", {0, 0}}, {"dismiss_a.png", {-6, 4}}};
    for (const auto& [frame, offset] : faces) {
        const auto item =
            MenuItemWithImageAndText::createWithImageFile(frame, "Go", Fonts::heading(), Fonts::heading(), {});
        const auto pulse = Node::create();
        item->setPulseLabel(pulse);
        LabelBMFont& caption = *item->getLabel();
        LabelBMFont& pressed = *item->getSelectedLabel();
        // The face of dismiss_a.png is not in the middle of its image: it lies 6 to the left and 4
        // up, scaled by the device factor.
        const Point face = item->getContentSize().center() + offset * typeDevice();
        EXPECT_THAT(caption.getPosition(), isNear(face)) << frame;

        item->selected();
        EXPECT_FALSE(caption.isVisible() || pulse->isVisible()) << frame;
        EXPECT_TRUE(pressed.isVisible()) << frame;
        EXPECT_THAT(pressed.getPosition(), isNear(face + Point(0, 6))) << frame;
        item->unselected();
        EXPECT_TRUE(caption.isVisible() && pulse->isVisible()) << frame;
        EXPECT_FALSE(pressed.isVisible()) << frame;
    }
}

TEST_F(WidgetsTest, ADialogSeesTouchesAfterItsButtonsWhichOnlyADropKeepsWorking) {
    for (const bool drop : {false, true}) {
        const auto dialog = make<CSDialog>();
        ASSERT_TRUE(dialog->initWithModal(true));
        int presses = 0;
        const auto button = MenuItemImage::create("dismiss_a.png", "dismiss_b.png", [&] { ++presses; });
        dialog->getMenu()->addChild(button);
        dialog->setPosition(winSize().center());
        dialog->setTouchEnabled(true);
        dialog->setMenuTouchEnabled(true);
        add(dialog)->show();
        step(1);
        EXPECT_EQ(TouchDispatcher::shared().priorityOf(dialog), CSDialog::kDialogTouchPriority);
        EXPECT_EQ(TouchDispatcher::shared().priorityOf(dialog->getMenu()), CSDialog::kMenuTouchPriority);

        drop ? dialog->closeDown() : dialog->close();
        // After 0.1 s the dialog is still on its way out, which is when the two ways of closing
        // differ for its buttons: close() shuts them off at once, closeDown() lets them work.
        step(0.1f);
        tap(*button);
        EXPECT_EQ(presses, drop ? 1 : 0) << drop;
        step(1);
        EXPECT_FALSE(dialog->getParent()) << drop;
    }
}

TEST_F(WidgetsTest, AreasLieFlatAndBandsTurnClockwise) {
    const auto disc = EllipticalAreaNode::createAreaNodeWithSize(100);
    disc->setOpacity(255);
    // The radius is 100 across and 70 upwards, and the outline reaches 1.3 beyond it on both axes.
    EXPECT_THAT(visibleExtent(*disc).origin, isNear({-101.3, -71.3}, 0.2f));

    // The visible band lies along its outer arc, in the direction of its rotation.
    const auto band = EllipticalAreaNode::createWithVertexCount(24);
    const std::pair<float, Point> directions[] = {{90, {1, 0}}, {270, {-1, 0}}, {0, {0, 1}}, {180, {0, -1}}};
    // Rotation 0 points up and grows clockwise. The first check allows no drift to the side; the
    // limit of 120 in the second lies below both outer radii, 200 across and 140 upwards.
    for (const auto& [rotation, direction] : directions) {
        band->setCenter({0, 0}, 200, 140, 80, 56, 40, rotation);
        const Point middle = visibleExtent(*band).center();
        EXPECT_NEAR(middle.dot(direction.perpendicular()), 0, 0.5f) << rotation;
        EXPECT_GT(middle.dot(direction), 120) << rotation;
    }
    band->setCenter({0, 0}, 200, 140, 80, 56, 40, 90);
    // The centre of the box is near the outer radius of 200, well beyond 140, the midpoint between
    // the radii 80 and 200.
    EXPECT_THAT(visibleExtent(*band).center(), isNear({188, 0}, 2));
}

TEST_F(WidgetsTest, ADiscIsClearInTheMiddleAndOutlinedOnlyOnceItHasAnOpacity) {
    using Colours = std::set<std::tuple<int, int, int, int>>;
    const auto disc = EllipticalAreaNode::createAreaNodeWithSize(100);
    const auto colours = [&] {
        disc->redraw();
        Colours found;
        for (const Vertex& vertex : disc->getVertices())
            found.insert({vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
        return found;
    };
    // The middle keeps red and green but no blue; channels are cut to whole bytes, so half of 255 is 127.
    const std::tuple hub{255, 255, 0, 0};
    EXPECT_EQ(colours(), (Colours{hub, {255, 255, 255, 127}}));
    disc->setOpacity(255);
    EXPECT_EQ(colours(), (Colours{hub, {255, 255, 255, 127}, {117, 209, 244, 229}, {117, 209, 244, 0}}));
    disc->setOpacity(51);
    // 51 of 255 is a fifth: 127.5 becomes 25.5, cut to 25, and 229.5 becomes 45.9, cut to 45.
    EXPECT_EQ(colours(), (Colours{hub, {255, 255, 255, 25}, {117, 209, 244, 45}, {117, 209, 244, 0}}));
    // A new colour is taken as it is, until the next opacity.
    disc->setColour({1, 1, 1, 1});
    EXPECT_EQ(colours(), (Colours{hub, {255, 255, 255, 255}, {117, 209, 244, 45}, {117, 209, 244, 0}}));
}

TEST_F(WidgetsTest, EmittersFollowTheirSpriteAndFadeOutWhenItLeaves) {
    const auto sprite = add(make<EmittingAnimatedSprite>());
    const auto sparkle = add(ParticleSystem::create("healing_01.plist"));
    EXPECT_EQ(sprite->addEmitter(sparkle), 0);
    // Adding a system twice keeps its first index; the index 1 removed next does not exist, and
    // that call must leave index 0 alone.
    EXPECT_EQ(sprite->addEmitter(sparkle), 0);
    sprite->removeEmitterAtIndex(1, false);
    sprite->setPosition({40, 50});
    EXPECT_EQ(sparkle->getPosition(), Point(40, 50));
    sprite->setVisible(false);
    EXPECT_FALSE(sparkle->isActive());
    sprite->setVisible(true);
    step(0.2f);

    // A system lies behind the sprite's place by its z order, and in front of it once they have moved together.
    Emitter& emitter = sprite->getEmitters().front();
    EXPECT_EQ(sparkle->getZOrder(), MapShared::calculateZOrderWithLayer(6, 50 - 50));
    emitter.setZOrder(20);
    // A greater second argument gives a smaller z order, that is farther back: 50 + 20 puts the
    // system behind the sprite's place at 50, and 60 - 20 after the move puts it in front.
    EXPECT_EQ(sparkle->getZOrder(), MapShared::calculateZOrderWithLayer(6, 50 + 20));
    emitter.setZOrderLayer(8);
    EXPECT_EQ(sparkle->getZOrder(), MapShared::calculateZOrderWithLayer(8, 50 + 20));
    sprite->moveBy({0, 10});
    EXPECT_EQ(sparkle->getZOrder(), MapShared::calculateZOrderWithLayer(8, 60 - 20));

    sprite->removeFromParent();
    sprite->moveBy({1, 1});
    // The system outlives its sprite: it stays in the scene for a while and then leaves. Moving
    // the sprite after its removal must not upset this.
    EXPECT_TRUE(sparkle->getParent());
    EXPECT_TRUE(stepUntil([&] { return !sparkle->getParent(); }));
}

}  // namespace
}  // namespace ombrelast
