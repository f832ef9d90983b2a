/*
 * Draws a red outline from the unit's current box and refreshes a number label that hangs on the
 * unit itself, not on this layer.
 */
#include "Classes/Model/Enemies/BoundingEnemy.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

BoundingEnemy::BoundingEnemy(Enemy& enemy) : enemy_(&enemy), label_(LabelBMFont::create("", Fonts::badge_Font())) {
    constexpr int kLabelZ = 10001;
    constexpr float kLabelHeight = 10;
    if (!label_) return;
    // An empty label has no digit to measure, so one is set just long enough to work out the scale
    // for a height of 10.
    label_->setString("0");
    label_->setScale(kLabelHeight / label_->getContentSize().height);
    label_->setString("");
    enemy.addChild(label_, kLabelZ);
}

void BoundingEnemy::draw(Renderer& renderer) {
    if (!enemy_) return;
    const Size box = enemy_->boundingBox().size;
    const Point corners[] = {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)};
    renderer.drawPolygon(corners, true, {1, 0, 0, 1});
    if (label_) label_->setString(Shared::localizedInt(enemy_->getZOrder()));
}

}  // namespace ombrelast
