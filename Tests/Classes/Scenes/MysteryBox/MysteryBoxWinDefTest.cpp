/*
 * Checks prizes on their own and then through the box: what a prize pays into the shared profile
 * must agree with the pictures it creates. The first test walks the whole prize table and awards
 * each entry directly. The second buys one box and works out from the change in holdings what was
 * won. Where no box is opened, the picture sheet has to be loaded first.
 */
#include "Classes/Scenes/MysteryBox/MysteryBoxWinDef.h"

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MysteryBox/MysteryBox.h"
#include "Classes/Scenes/MysteryBox/MysteryPrizeTable.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

using MysteryBoxWinDefTest = GameTest;

TEST_F(MysteryBoxWinDefTest, EveryPrizeOfTheTableIsPaidIntoTheProfileAndPictured) {
    ASSERT_TRUE(loadSheet("mysteryBox"));
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // With no anchors earned yet, the table holds back none of its anchor prizes.
    const MysteryPrizeTable table(0);
    size_t prizes = 0;
    // One value from each of the table's four ranks, so together the lists cover every prize once.
    for (const float percent : {0.0f, 50.0f, 80.0f, 100.0f}) {
        for (const MysteryBoxWinDef& prize : table.prizesAt(percent)) {
            const int toes = profile.getVoodooToesBalance();
            const int anchors = profile.getAnchorBalance();
            const int relics = profile.getRelicPowerAmountOfType(prize.relicType);
            // The balances above were read just before this call, so each prize is measured alone
            // although the awards pile up in one profile.
            prize.awardWin();
            const std::vector<Ref<Sprite>> icons = prize.createIcons();
            switch (prize.prizeType) {
                case MysteryPrizeType::Toes:
                    EXPECT_EQ(profile.getVoodooToesBalance(), toes + prize.amount);
                    // Toes show one picture whatever the amount, while anchors and relics show one
                    // for each unit.
                    EXPECT_EQ(icons.size(), 1u);
                    break;
                case MysteryPrizeType::Anchors:
                    EXPECT_EQ(profile.getAnchorBalance(), anchors + prize.amount);
                    EXPECT_EQ(icons.size(), static_cast<size_t>(prize.amount));
                    break;
                case MysteryPrizeType::Relic:
                    EXPECT_EQ(profile.getRelicPowerAmountOfType(prize.relicType), relics + prize.amount);
                    EXPECT_EQ(icons.size(), static_cast<size_t>(prize.amount));
                    break;
                // Records a failure and lets the loop go on, so the remaining prizes are still
                // checked.
                case MysteryPrizeType::Hero: ADD_FAILURE() << "the box holds no aces"; break;
            }
            ++prizes;
        }
    }
    // The ranks hold 3, 7, 6 and 1 prizes. Without this count, an empty table would pass the loop
    // unnoticed.
    EXPECT_EQ(prizes, 17u);
}

TEST_F(MysteryBoxWinDefTest, ALaterBoxPaysOnePrizeOfTheTable) {
    struct Owner : Node, MysteryBoxDelegate {
        void dialogClosing(CustomDialog&) override {}
        void mysteryBoxClosed(MysteryBox&) override {}
        void mysteryBoxOutOfToes() override {}
    };
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // Relics are added up over all types, because the test does not know which one the draw will
    // bring. Called before and after the purchase, it gives two comparable sets.
    const auto holdings = [&profile] {
        int relics = 0;
        for (int type = 0; type < kRelicPowerTypeCount; ++type)
            relics += profile.getRelicPowerAmountOfType(static_cast<RelicPowerType>(type));
        return std::tuple(profile.getVoodooToesBalance(), profile.getAnchorBalance(), relics);
    };
    // The first box has a fixed prize, so one use is recorded to get a drawn one.
    profile.setMysteryBoxUses(1);
    // The purse holds exactly one price, so toes found after the reveal come from the prize.
    profile.setVoodooToesBalance(MysteryBox::kPrice);
    const auto [toes, anchors, relics] = holdings();
    const auto owner = make<Owner>();
    const auto box = make<MysteryBox>();
    ASSERT_TRUE(box->initWithDelegate(owner, owner));
    add(box)->show();
    step(1);
    tap(*box->getChestButton());
    step(3.5f);

    EXPECT_EQ(profile.getMysteryBoxUses(), 2);
    const auto [toesAfter, anchorsAfter, relicsAfter] = holdings();
    // Takes the price off the old balance first: with 500 toes before and a prize of 600, the
    // purse ends at 600 and the gain is 600 - (500 - 500) = 600.
    const int newToes = toesAfter - (toes - MysteryBox::kPrice);
    const int things = anchorsAfter - anchors + relicsAfter - relics;
    // Toes come in one sack; anchors and relics have a picture each.
    EXPECT_TRUE(newToes > 0 ? things == 0 : things > 0) << newToes << " toes, " << things << " anchors or relics";
    EXPECT_EQ(box->getIcons().size(), newToes > 0 ? 1u : static_cast<size_t>(things));
}

TEST_F(MysteryBoxWinDefTest, ARelicWithoutAPictureIsAProblem) {
    ASSERT_TRUE(loadSheet("mysteryBox"));
    // Types count from 0, so the count itself is the first value past the last relic. It must give
    // an empty list and one reported problem.
    const auto unknown = static_cast<RelicPowerType>(kRelicPowerTypeCount);
    EXPECT_TRUE(MysteryBoxWinDef::initRelicPrizeWithType(unknown, 1).createIcons().empty());
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("Invalid Relic Power")));
}

}  // namespace
}  // namespace ombrelast
