#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A strip at the foot of the screen with the numbers of the tapped tower or enemy, straight from its property list. A
/// level has none unless it is given one with `MapScene::setDetailsLayer`.
class DetailsLayer : public Layer {
public:
    enum class State { Hidden = 0, Showing = 1, Shown = 2, Hiding = 3 };

    /// Null when its font is missing.
    static Ref<DetailsLayer> create();

    /// Anything but a tower or a unit hides the strip.
    void updateWithObject(Object* object);
    void updateWithDictionary(const Value& dictionary);
    void show();
    void hide();

    Object* getObject() const { return object_; }
    State getState() const { return state_; }
    const std::string& getText() const { return label_->getString(); }

private:
    bool init();
    void slide(float fromY, const Ref<Action>& motion, State endState);

    State state_ = State::Hidden;
    Ref<LabelBMFont> label_;
    Weak<Object> object_;
};

}  // namespace ombrelast
