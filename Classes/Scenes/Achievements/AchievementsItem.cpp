#include "Classes/Scenes/Achievements/AchievementsItem.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr Color3B kTitleColour{0, 0, 0};
constexpr Color3B kInkColour{83, 86, 66};
constexpr float kTitleScale = 1.3f;

}  // namespace

bool AchievementsItem::initWithTitle(const std::string& title, const std::string& description, int points,
                                     int percentage, const std::string& iconName) {
    paper_ = &addPicture(*this, "achievements_paper.png", {});
    const Size size = paper_->getContentSize() / typeDevice();
    const std::string font = Fonts::piratePedia1_Font();

    LabelBMFont& heading = addLabel(*paper_, title, Fonts::getFontByName("tech_descriptions"),
                                    scaled({size.width / 2, 70}), size.width - 20, TextAlignment::Center);
    heading.setColor(kTitleColour);
    heading.setScale(kTitleScale);
    addLabel(*paper_, description, font, scaled({size.width / 2, 35}), size.width - 140, TextAlignment::Center)
        .setColor(kInkColour);
    addPicture(*paper_, iconName + (isComplete(percentage) ? ".png" : "_off.png"), scaled({50, size.height / 2}));
    addLabel(*paper_, std::to_string(points), font, scaled({size.width - 32, size.height - 32})).setColor(kInkColour);
    return true;
}

}  // namespace ombrelast
