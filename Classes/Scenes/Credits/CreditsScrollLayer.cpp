/*
 * Builds the credits as one tall column of labels, from a table of sections and the names in a
 * property list, and records where it ends. A running position starts at the window's lower edge
 * and sinks with each line, so the order of the calls is the order on screen. Nothing here moves
 * the column; a flag tells when scrolling may begin.
 */
#include "Classes/Scenes/Credits/CreditsScrollLayer.h"

#include "Classes/Application/Text/Fonts.h"
#include "Classes/Application/Text/Localization.h"

namespace ombrelast {
namespace {

constexpr float kSmallGap = 0.05f;
constexpr float kMediumGap = 0.06f;
constexpr float kLargeGap = 0.11f;
constexpr float kHalfWindow = 0.5f;

constexpr Color3B kHeadingColour{200, 200, 0};
/// Of the display class's scale; the logo is drawn once, at the smallest size.
constexpr float kLogoScale = 2.5f;
constexpr float kLogoFadeSeconds = 0.5f;
constexpr float kLogoRestSeconds = 0.2f;

struct Section {
    const char* key;  // of its names in the file, and of its heading among the texts
    bool severalNames;
};

constexpr Section kSections[] = {
    {"CREDITS_GAME_DESIGN", false},
    {"CREDITS_IT_LEAD", false},
    {"CREDITS_IT_TEAM", true},
    {"CREDITS_ART_TEAM", true},
    {"CREDITS_QA_TEAM", true},
    {"CREDITS_PRODUCER", false},
    {"CREDITS_IT_MANAGER", false},
    {"CREDITS_MARKETING_MANAGER", false},
    {"CREDITS_MONETIZATION_MANAGER", false},
    {"CREDITS_MUSIC_SFX", true},
    {"CREDITS_VOICE", false},
    {"CREDITS_TEXT", true},
    {"CREDITS_SPECIAL_THANKS", true},
};

}  // namespace

bool CreditsScrollLayer::init() {
    addLogo();
    credits_ = loadPropertyList("Credits.plist");
    moveDown(kSmallGap);
    for (const Section& section : kSections) {
        if (section.severalNames) {
            addCreditWithMultipleNames(section.key);
        } else {
            addCreditWithSingleName(section.key);
        }
    }
    moveDown(kHalfWindow);
    addLine(localized("CREDITS_THANKS_FOR_PLAYING"), Fonts::creditsHeading_Font(), kWhite, kHalfWindow);
    // Half a window was added below the last line, so raising the column by -bottom_ brings the
    // thanks to the middle: a line at -3000 in a window 768 high gives -3384, and -3000 + 3384 =
    // 384.
    bottom_ = currentPositionY_;
    return true;
}

void CreditsScrollLayer::addLogo() {
    // Started before the logo is loaded, so that a missing picture doesn't keep the credits from
    // scrolling; the wait is 0.5 + 0.2 s.
    runAction(sequence(delay(kLogoFadeSeconds + kLogoRestSeconds), call([this] { scrollingActive_ = true; })));
    const Ref<Sprite> logo = Sprite::create("Logo.png");
    if (!logo) return;
    logo->setPosition(winSize().center());
    logo->setScale(kLogoScale * typeDevice());
    logo->setOpacity(0);
    addChild(logo);
    logo->runAction(fadeIn(kLogoFadeSeconds));
}

void CreditsScrollLayer::reloadIfEmpty() {
    if (credits_.empty()) credits_ = loadPropertyList("Credits.plist");
}

void CreditsScrollLayer::addCreditWithSingleName(const char* key) {
    addLine(localized(key), Fonts::creditsHeading_Font(), kHeadingColour, kMediumGap);
    reloadIfEmpty();
    addLine(credits_[key].asString(), Fonts::creditsHeading_Font(), kWhite, kLargeGap);
}

void CreditsScrollLayer::addCreditWithMultipleNames(const char* key) {
    reloadIfEmpty();
    const Value& names = credits_[key];
    if (names.empty()) return;
    addLine(localized(key), Fonts::creditsName_Font(), kHeadingColour, kMediumGap);
    // Keys run from name1 up to the number of entries, and one without a text takes no space.
    for (size_t number = 1; number <= names.size(); ++number) {
        const Value& name = names[format("name%zu", number)];
        if (name.isText()) addLine(name.asString(), Fonts::creditsName_Font(), kWhite, kSmallGap);
    }
    // The last name already left kSmallGap, so the rest brings the space before the next heading
    // to 0.11.
    moveDown(kLargeGap - kSmallGap);
}

void CreditsScrollLayer::addLine(const std::string& text, const std::string& font, Color3B colour, float gapBelow) {
    if (const Ref<LabelBMFont> label = LabelBMFont::create(text, font)) {
        label->setPosition({winSize().width / 2, static_cast<float>(currentPositionY_)});
        label->setColor(colour);
        addChild(label);
    }
    moveDown(gapBelow);
}

void CreditsScrollLayer::moveDown(float gap) {
    // The cast drops the fraction towards zero: at height 768, a gap of 0.05 leads from 0 to -38.
    currentPositionY_ = static_cast<int>(static_cast<float>(currentPositionY_) - gap * winSize().height);
}

}  // namespace ombrelast
