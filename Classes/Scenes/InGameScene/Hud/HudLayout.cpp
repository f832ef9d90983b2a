#include "Classes/Scenes/InGameScene/Hud/HudLayout.h"

#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast::HudLayout {
namespace {

constexpr float kEnemyPictureHeight = 70;

/// The lower bound wins where the two cross.
float limited(float value, float low, float high) {
    return std::max(std::min(value, high), low);
}

float awayFrom(float origin, float towards, float distance) {
    return towards > origin ? origin + distance : origin - distance;
}

}  // namespace

MapScene* level() {
    return GameLogic::sharedLogic().getMapScene();
}

Point placeBeside(Point target, Size box, float gap, float margin) {
    const Point low = box.center() + Point(margin, margin);
    const Point high = winSize().at(1, 1) - low;
    const Point clearance = box.center() + Point(gap, gap);
    Point place(limited(target.x, low.x, high.x), limited(target.y, low.y, high.y));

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

Ref<Sprite> enemyPicture(const std::string& enemyClass) {
    Ref<Sprite> picture = Enemy::getPreviewIcon(enemyClass);
    if (!picture) return nullptr;
    const float room = std::trunc(kEnemyPictureHeight * typeDevice());
    picture->setScale(std::min(1.0f, room / picture->getContentSize().height));
    picture->setAnchorPoint({0.5f, 1});
    return picture;
}

Ref<LabelBMFont> centredLabel(const std::string& text, const std::string& font, Color3B color, float width) {
    Ref<LabelBMFont> label = LabelBMFont::create(text, font, width, TextAlignment::Center);
    if (label) label->setColor(color);
    return label;
}

}  // namespace ombrelast::HudLayout
