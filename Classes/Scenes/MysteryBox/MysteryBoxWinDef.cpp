/*
 * Describes one prize and carries it through its two uses: showing it as pictures and paying it
 * into the player's profile. The initializers fill the fields that their type needs, and both
 * awardWin and createIcons choose by prizeType which of them to read. Creating the pictures pays
 * nothing, so the two calls do not depend on each other.
 */
#include "Classes/Scenes/MysteryBox/MysteryBoxWinDef.h"

#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Text/Fonts.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"

namespace ombrelast {
namespace {

// Indexed by the number of the RelicPowerType, so the order here has to follow that enum's.
constexpr std::array<const char*, kRelicPowerTypeCount> kRelicFrames{"Kraken.png", "Baricade.png", "Dead_calm.png",
                                                                     "Tornado.png", "Chest.png"};

/// The amount of toes stands over the sack.
constexpr int kAmountZ = 10;

std::vector<Ref<Sprite>> pictures(const std::string& frame, int count) {
    // A count of zero or less gives an empty list.
    std::vector<Ref<Sprite>> icons;
    while (std::ssize(icons) < count) icons.push_back(DialogParts::picture(frame));
    return icons;
}

Ref<Sprite> sackOfToes(int toes) {
    Ref<Sprite> sack = DialogParts::picture("Toes.png");
    LabelBMFont& label = DialogParts::addLabel(*sack, std::to_string(toes), Fonts::mysteryBoxNumber_Font(),
                                               sack->getContentSize().center() + DialogParts::scaled({0, 16}));
    label.setZOrder(kAmountZ);
    label.setColor({255, 200, 0});
    label.setScale(typeDevice() / 2);  // the font has one size, that of the large display class
    return sack;
}

}  // namespace

MysteryBoxWinDef MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE type, int amount) {
    verify(type != MYSTERY_PRIZE_TYPE::Relic && type != MYSTERY_PRIZE_TYPE::Hero,
           "Please use the specific initializers for relic and hero prizes");
    return {.prizeType = type, .amount = amount};
}

MysteryBoxWinDef MysteryBoxWinDef::initRelicPrizeWithType(RelicPowerType type, int amount) {
    return {.prizeType = MYSTERY_PRIZE_TYPE::Relic, .amount = amount, .relicType = type};
}

MysteryBoxWinDef MysteryBoxWinDef::initHeroPriceWithHeroId(int id) {
    // The amount stays 0, since neither the payment nor the picture of a hero reads it.
    return {.prizeType = MYSTERY_PRIZE_TYPE::Hero, .heroID = id};
}

void MysteryBoxWinDef::awardWin() const {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    switch (prizeType) {
        case MYSTERY_PRIZE_TYPE::Toes: profile.addVoodooToes(amount); break;
        case MYSTERY_PRIZE_TYPE::Anchors:
            // The two counts rise together; the prize goes into both the balance and the total.
            profile.setAnchorBalance(profile.getAnchorBalance() + amount);
            profile.setAnchorTotalBalance(profile.getAnchorTotalBalance() + amount);
            break;
        case MYSTERY_PRIZE_TYPE::Relic: profile.modifyRelicPowerType(relicType, amount); break;
        case MYSTERY_PRIZE_TYPE::Hero: profile.unlockedHero(heroID); break;
    }
    // Sends the enum's number, so renumbering the types would change what gets reported.
    UserTrackingManager::sharedManager().playerPurchasedMysteryBoxWithPrize(static_cast<int>(prizeType));
}

std::vector<Ref<Sprite>> MysteryBoxWinDef::createIcons() const {
    switch (prizeType) {
        case MYSTERY_PRIZE_TYPE::Toes: return {sackOfToes(amount)};
        case MYSTERY_PRIZE_TYPE::Anchors: return pictures("Anchor.png", amount);
        case MYSTERY_PRIZE_TYPE::Hero: return pictures("Hero_" + std::to_string(heroID) + ".png", 1);
        case MYSTERY_PRIZE_TYPE::Relic: break;
    }
    // A relic type outside the table fails this check; a negative one turns into a huge index and
    // fails too.
    if (const auto index = static_cast<size_t>(relicType); index < kRelicFrames.size())
        return pictures(kRelicFrames[index], amount);
    verify(false, "Invalid Relic Power.");
    return {};
}

}  // namespace ombrelast
