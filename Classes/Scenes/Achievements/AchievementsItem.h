#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// One paper in the list of achievements: the medal, the title, what it takes, and what it is worth. Its position is
/// the middle of the paper.
class AchievementsItem : public Layer {
public:
    /// `iconName` is the medal's frame without its ending. The medal is grey until the percentage is complete.
    bool initWithTitle(const std::string& title, const std::string& description, int points, int percentage,
                       const std::string& iconName);

    static bool isComplete(int percentage) { return percentage > 99; }

    float panelSizeX() const { return paper_->getContentSize().width; }
    /// From one paper to the next.
    float panelSizeY() const { return paper_->getContentSize().height + kGap; }

private:
    static constexpr float kGap = 5;

    Ref<Sprite> paper_;
};

}  // namespace ombrelast
