#pragma once

#include "Classes/Extensions/Spriter/SpriterAnim.h"

namespace ombrelast {

/// A text in a Spriter screen: a heading, a price, a counter. It follows its place, but is never scaled and has no
/// size; scale `getlabel()` instead.
class SpriterAnimBMFontLabel : public SpriterAnim {
public:
    void load() override;
    void cleanup() override;

    void setLabelText(const std::string& text);
    LabelBMFont* getlabel() const { return label_; }
    void setlabel(LabelBMFont* label) { label_ = label; }

    void setScale(float) override {}
    void setScaleX(float) override {}
    void setScaleY(float) override {}
    void setContentSize(Size) override {}

protected:
    void applyOpacity() override;

private:
    Ref<LabelBMFont> label_;
};

}  // namespace ombrelast
