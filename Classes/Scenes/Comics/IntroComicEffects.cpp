/*
 * Builds the moving effects that the intro's scenes share: the iris between pictures, the glitter
 * of the treasure, the glowing eyes and the unsteady telescope. Each is put together from timed
 * actions, and the nodes that later steps need are kept in members, such as the mask, the glow and
 * the telescope. The random draws come from the layer's one generator, so the order of the calls
 * decides which numbers each effect gets.
 */
#include <algorithm>
#include <cmath>

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Scenes/Comics/IntroComicLayer.h"

namespace ombrelast {
namespace {

constexpr float kIrisOpen = 50;
constexpr float kIrisShut = 0.01f;
constexpr float kIrisEaseRate = 10;
/// Still covers the window when the iris is shut.
constexpr float kIrisSurround = 1000000;
constexpr int kIrisZOrder = 1000;

/// Where the treasure glitters, from the middle of the cave's picture.
constexpr Point kGlitterSpots[] = {{-20, -300},  {-350, -350}, {230, -420},  {0, -400},    {-60, -470},  {300, -460},
                                   {400, -430},  {-500, -400}, {-600, -300}, {-300, -200}, {540, -360},  {-300, -300},
                                   {-340, -310}, {-400, -250}, {-430, -240}, {-460, -230}, {-540, -245}, {-410, -205}};
// Eighteen spots make 900 sparkles in one round of the trail.
constexpr int kSparklesPerSpot = 50;
constexpr float kSparkleScatter = 10;
constexpr int kShufflePasses = 100;
constexpr int kSparkleZOrder = 19;

constexpr int kWanderSteps = 10;

// Each pass takes the points out one at a time and puts each back at a drawn index. With one point
// out, `others` is both the number left and the last place to insert at; the limit keeps the index
// within that.
void shuffle(std::vector<Point>& points, RepeatableRandom& random) {
    const std::size_t others = points.size() - 1;
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (std::size_t from = 0; from < points.size(); ++from) {
            const Point point = points[from];
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(from));
            const auto drawn = static_cast<std::size_t>(random.getRandomNumberInRange(0, static_cast<float>(others)));
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(drawn, others)), point);
        }
    }
}

float drawWanderSeconds(RepeatableRandom& random) {
    return random.getRandomNumberInRange(0.3f, 1);
}

}  // namespace

// The iris shuts in half a second, the pictures are swapped behind it, and it then opens within
// one second or is simply taken away. Meanwhile the mask makes half a turn and comes back.
void IntroComicLayer::doSkullTransition(Node* oldNode, Node* newNode, bool openAgain) {
    oldBackground_ = oldNode;
    newBackground_ = newNode;
    if (newNode) newNode->setVisible(false);
    skullMask_ = addPicture("skullmask.png", *spriteLayer_, {}, kIrisZOrder);
    surroundWithBlack(*skullMask_, kIrisSurround);
    skullMask_->setScale(kIrisOpen);
    skullMask_->runAction(sequence(
        easeOut(scaleTo(0.5f, kIrisShut), kIrisEaseRate), call([this] { doSkullTransition_1(); }),
        openAgain ? easeIn(scaleTo(1, kIrisOpen), kIrisEaseRate) : nullptr, call([this] { doSkullTransition_2(); })));
    skullMask_->runAction(sequence(rotateBy(0.5f, 180), rotateBy(0.5f, -180)));
}

void IntroComicLayer::doSkullTransition_1() {
    if (oldBackground_) std::exchange(oldBackground_, nullptr)->removeFromParent();
    if (newBackground_) newBackground_->setVisible(true);
}

void IntroComicLayer::doSkullTransition_2() {
    if (skullMask_) std::exchange(skullMask_, nullptr)->removeFromParent();
    if (newBackground_) std::exchange(newBackground_, nullptr)->setVisible(true);
}

// With a stencil 200 wide, a lap of 2 and a reach of 1000, the left sheet covers -998 to 2 and the
// right one 198 to 1198; the lower and upper sheets fill the corners. As children they shrink with
// the stencil, so a reach of 1,000,000 is still 10,000 at scale 0.01.
void IntroComicLayer::surroundWithBlack(Node& stencil, float reach) {
    // The sheets overlap the stencil's rim, or its filtered edge would show as a seam.
    const float lap = 2 * typeDevice();
    const Size size = stencil.getContentSize();
    for (const Rect& area :
         {Rect{lap - reach, 0, reach, size.height}, Rect{size.width - lap, 0, reach, size.height},
          Rect{-reach, lap - reach, 2 * reach, reach}, Rect{-reach, size.height - lap, 2 * reach, reach}}) {
        const Ref<LayerColor> sheet = LayerColor::create(kInk, area.size);
        sheet->setPosition(area.origin);
        stencil.addChild(sheet);
    }
}

Ref<Action> IntroComicLayer::createSparkleTrail() {
    const auto scatter = [this] { return random_->getRandomNumberInRange(-kSparkleScatter, kSparkleScatter); };
    std::vector<Point> points;
    for (const Point spot : kGlitterSpots) {
        for (int count = 0; count < kSparklesPerSpot; ++count) points.push_back(spot + Point{scatter(), scatter()});
    }
    // Seeding again here frees the shuffle and the delays from however many numbers were drawn
    // before.
    random_->initWithSeed(1000);
    shuffle(points, *random_);

    Actions steps;
    for (const Point point : points) {
        steps.push_back(delay(random_->getRandomNumberInRange(0.1f, 0.5f)));
        steps.push_back(call([this, point] { doScene_5_1(point); }));
    }
    return repeatForever(sequence(std::move(steps)));
}

void IntroComicLayer::doScene_5_1(Point point) {
    createSparkleAt(point, random_->getRandomNumberInRange(0.1f, 1));
}

void IntroComicLayer::createSparkleAt(Point point, float scale) {
    if (!background_) return;
    const Ref<RSAnimatedSprite> sparkle = RSAnimatedSprite::createRSAnimatedSpriteWithBasename("sparkle");
    if (!sparkle) return;
    sparkle->setScale(scale);
    sparkle->setPosition(fromMiddleOf(*background_, point));
    background_->addChild(sparkle, kSparkleZOrder);
    sparkle->addAnimationWithName("sparkle", "1-4");
    // The callback holds a bare pointer, because a counted one would let the sprite keep itself
    // alive through its own animation.
    sparkle->animateByName("sparkle", 1, [self = sparkle.get()] { self->removeFromParent(); });
}

void IntroComicLayer::addEyeGlow(Node& parent, Point position, int z, int bright, int dim) {
    eyeGlow_ = addPicture("glow_green.png", parent, position, z);
    eyeGlow_->runAction(repeatForever(sequence(fadeTo(0.7f, bright), fadeTo(0.5f, dim))));
}

void IntroComicLayer::addEyeParticles(float scale, bool removeWhenFinished) {
    if (!eyeGlow_) return;
    for (const Point offset : {Point{-35, 0}, Point{50, -5}}) {
        const Ref<ParticleSystem> fumes = ParticleSystem::create("story_screen_3_particles.plist");
        if (!fumes) return;
        fumes->setPosition(fromMiddleOf(*eyeGlow_, offset));
        fumes->setScale(scale * typeDevice());
        fumes->setAutoRemoveOnFinish(removeWhenFinished);
        eyeGlow_->addChild(fumes);
    }
}

void IntroComicLayer::stopEyeParticles() {
    if (!eyeGlow_) return;
    // Stopping ends the supply only; particles already in the air live out their time. The glow
    // may also hold the node with the eye lights, hence the cast.
    for (const Ref<Node>& child : eyeGlow_->getChildren()) {
        if (auto* fumes = dynamic_cast<ParticleSystem*>(child.get())) fumes->stopSystem();
    }
}

Ref<Action> IntroComicLayer::wanderNear(Point point) {
    const auto stray = [this] {
        return std::trunc(random_->getRandomNumberInRange(5 * typeDevice(), 20 * typeDevice()));
    };
    // Both strays are positive, 5 to 20 units before scaling, so the goal lies above and to the
    // right of the point. It is drawn in its own statement, because C++ does not fix the order in
    // which a call's arguments are evaluated.
    const Point goal = point + Point{stray(), stray()};
    return moveTo(drawWanderSeconds(*random_), goal);
}

void IntroComicLayer::shakeTelescopeAroundPoint(Point point) {
    telescope_->stopAllActions();
    Actions steps;
    for (int step = 0; step < kWanderSteps; ++step) steps.push_back(wanderNear(point));
    telescope_->runAction(repeatForever(sequence(std::move(steps))));
}

Ref<Action> IntroComicLayer::createBackgroundWobble() {
    Actions steps;
    for (int step = 0; step < kWanderSteps; ++step) {
        // The move and the angle are drawn before the call below for the same reason: the order of
        // the draws stays fixed.
        const Ref<Action> move = wanderNear(background_->getPosition());
        const float degrees = random_->getRandomNumberInRange(-1, 1);
        steps.push_back(spawn(move, rotateTo(drawWanderSeconds(*random_), degrees)));
    }
    return repeatForever(sequence(std::move(steps)));
}

}  // namespace ombrelast
