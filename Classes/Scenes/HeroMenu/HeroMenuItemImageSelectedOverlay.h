#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A pilot's thumb in the hero menu. Its selected image is a frame drawn over the portrait, and its lower right corner
/// holds a lock or the tick of the equipped hero. It starts locked.
class HeroMenuItemImageSelectedOverlay : public MenuItemSprite {
public:
    void initWith(Node* normal, Node* selected, Node* disabled, MenuCallback action);

    Sprite& getTick() const { return *tick_; }
    Sprite& getLock() const { return *lock_; }

    void selected() override;

private:
    Sprite& addCornerMark(const char* frame, int z);

    Ref<Sprite> tick_;
    Ref<Sprite> lock_;
};

}  // namespace ombrelast
