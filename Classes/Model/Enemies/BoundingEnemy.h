#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class Enemy;

/// A debugging aid: added to a unit, it outlines the unit's bounding box and shows its draw order.
class BoundingEnemy : public Layer {
public:
    explicit BoundingEnemy(Enemy& enemy);

    void draw(Renderer& renderer) override;

private:
    Weak<Enemy> enemy_;
    Ref<LabelBMFont> label_;
};

}  // namespace ombrelast
