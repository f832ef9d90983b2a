#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The column of the credits: the logo in the middle of the window, then, from the lower edge downwards, the sections
/// of "Credits.plist" and a line of thanks. What the file lacks is left out.
class CreditsScrollLayer : public Node {
public:
    static Ref<CreditsScrollLayer> create() { return makeWithInit<CreditsScrollLayer>(); }
    bool init();

    /// False until the logo has faded in.
    bool getScrollingActive() const { return scrollingActive_; }
    /// Negative: half a window below the line of thanks.
    int getBottom() const { return bottom_; }

private:
    void addLogo();
    /// A file that could not be read yet is tried again before each section.
    void reloadIfEmpty();
    void addCreditWithSingleName(const char* key);
    void addCreditWithMultipleNames(const char* key);
    void addLine(const std::string& text, const std::string& font, Color3B colour, float gapBelow);
    /// Gaps are fractions of the window's height.
    void moveDown(float gap);

    Value credits_;
    int currentPositionY_ = 0;
    int bottom_ = 0;
    bool scrollingActive_ = false;
};

}  // namespace ombrelast
