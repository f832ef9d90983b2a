/*
 * Places and measures boxes for the HUD and builds a few of its common pieces. Nodes are measured
 * by joining the boxes of their visible descendants, and the resulting window rectangles can be
 * compared or passed to clearMove, as long as box, bounds and obstacles share one space. Nothing
 * is stored here: the level is looked up in GameLogic on each call.
 */
#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast::HudLayout {
namespace {

constexpr float kEnemyPictureHeight = 70;

/// The lower bound wins where the two cross.
float limited(float value, float low, float high) {
    // With value 5, low 10 and high 3 this gives 10. std::clamp would be undefined for such
    // crossed bounds.
    return std::max(std::min(value, high), low);
}

float awayFrom(float origin, float towards, float distance) {
    // Equal values go to the lower side.
    return towards > origin ? origin + distance : origin - distance;
}

/// Edges that only touch do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

/// Allows for rounding in the transforms.
constexpr float kSlack = 0.01f;

bool inside(const Rect& box, const Rect& bounds) {
    return box.minX() >= bounds.minX() - kSlack && box.maxX() <= bounds.maxX() + kSlack &&
           box.minY() >= bounds.minY() - kSlack && box.maxY() <= bounds.maxY() + kSlack;
}

/// Where a span of `length` may start on one axis: where it is, at either end of the bounds, or just beside an
/// obstacle.
std::vector<float> startsToTry(float start, float length, float low, float high, std::span<const float> before,
                               std::span<const float> after) {
    // The shortest clear move either leaves an axis alone or stops against an edge, so no other
    // starts are needed. For a span of 20 and an obstacle from 50 to 80, the starts 30 and 80 are
    // added.
    std::vector<float> starts{start, low, high - length};
    for (const float edge : before) starts.push_back(edge - length);
    for (const float edge : after) starts.push_back(edge);
    return starts;
}

}  // namespace

Rect around(const Rect& a, const Rect& b) {
    const Point low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    return {low, Size(std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y)};
}

MapScene* level() {
    return GameLogic::sharedLogic().getMapScene();
}

Point placeBeside(Point target, Size box, float gap, float margin) {
    // The limits are for the box's centre. A box 100 wide with a margin of 10 in a window 480 wide
    // may be centred from 60 to 420.
    const Point low = box.center() + Point(margin, margin);
    const Point high = winSize().at(1, 1) - low;
    const Point clearance = box.center() + Point(gap, gap);
    Point place(limited(target.x, low.x, high.x), limited(target.y, low.y, high.y));

    // In that window, with a gap of 39, the centre must be 89 from the target. A target at 300
    // puts the box at 211. A target at 100 would need 11, which is outside the limits, so the box
    // moves up or down instead.
    if (std::abs(place.x - target.x) < clearance.x) {
        const float beside = awayFrom(target.x, place.x, clearance.x);
        if (beside >= low.x && beside <= high.x) {
            place.x = beside;
        } else if (std::abs(place.y - target.y) < clearance.y) {
            place.y = awayFrom(target.y, place.y, clearance.y);
        }
    }
    return truncated(place);
}

// Works from the leaves up: each child's box is carried into this node's space before it is
// joined. A hidden child is skipped with all its descendants, but the node's own visibility is not
// looked at. A node without a size still counts through its children.
std::optional<Rect> coveredBox(const Node& node) {
    std::optional<Rect> box;
    const Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) box = Rect({}, size);
    for (const Ref<Node>& child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const std::optional<Rect> part = coveredBox(*child)) {
            const Rect placed = child->nodeToParentTransform().apply(*part);
            box = box ? around(*box, placed) : placed;
        }
    }
    return box;
}

std::optional<Rect> coveredOnScreen(const Node& node) {
    const std::optional<Rect> box = coveredBox(node);
    if (!box) return std::nullopt;
    return node.nodeToWorldTransform().apply(*box);
}

Point clearMove(const Rect& box, const Rect& bounds, std::span<const Rect> obstacles) {
    std::vector<float> lefts, rights, bottoms, tops;
    for (const Rect& obstacle : obstacles) {
        lefts.push_back(obstacle.minX());
        rights.push_back(obstacle.maxX());
        bottoms.push_back(obstacle.minY());
        tops.push_back(obstacle.maxY());
    }
    const Size size = box.size;
    // Two obstacles give 7 starts on each axis, so 49 places are tried.
    const std::vector<float> xs = startsToTry(box.minX(), size.width, bounds.minX(), bounds.maxX(), lefts, rights);
    const std::vector<float> ys = startsToTry(box.minY(), size.height, bounds.minY(), bounds.maxY(), bottoms, tops);

    std::optional<Point> best;
    for (const float x : xs) {
        for (const float y : ys) {
            const Rect moved({x, y}, size);
            if (!inside(moved, bounds)) continue;
            if (std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return overlaps(moved, obstacle); })) {
                continue;
            }
            const Point move = moved.origin - box.origin;
            // The unmoved box is tried first and a tie keeps the earlier place, so a box that is
            // already clear gets a move of zero.
            if (!best || move.lengthSquared() < best->lengthSquared()) best = move;
        }
    }
    if (best) return *best;
    // A box larger than the bounds is lined up with their left or lower edge, because the lower
    // bound wins.
    return {limited(box.minX(), bounds.minX(), bounds.maxX() - size.width) - box.minX(),
            limited(box.minY(), bounds.minY(), bounds.maxY() - size.height) - box.minY()};
}

Ref<Sprite> enemyPicture(const std::string& enemyClass) {
    Ref<Sprite> picture = Enemy::getPreviewIcon(enemyClass);
    if (!picture) return nullptr;
    const float room = std::trunc(kEnemyPictureHeight * typeDevice());
    // Only ever shrinks: at a scale of 1 a picture 140 high is halved, and one 50 high keeps its
    // size.
    picture->setScale(std::min(1.0f, room / picture->getContentSize().height));
    // Anchored at the top edge, so that callers can hang it from a point.
    picture->setAnchorPoint({0.5f, 1});
    return picture;
}

Ref<LabelBMFont> centredLabel(const std::string& text, const std::string& font, Color3B color, float width) {
    Ref<LabelBMFont> label = LabelBMFont::create(text, font, width, TextAlignment::Center);
    if (label) label->setColor(color);
    return label;
}

}  // namespace ombrelast::HudLayout
