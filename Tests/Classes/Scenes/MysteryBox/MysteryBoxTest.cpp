/*
 * Opens mystery boxes through the chest button and checks that the prize shown is the prize paid.
 * One tap buys and reveals, which takes up to 3.5 seconds, and a further tap closes the chest or,
 * with the purse empty, the whole box. The owner node records what the box reports, in order, and
 * the shared profile holds the balances and the number of boxes used. The later tests look at the
 * prizes' pictures and the ranks of the prize table without playing a round.
 */
#include "Classes/Scenes/MysteryBox/MysteryBox.h"

#include <set>

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MysteryBox/MysteryPrizeTable.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

// Serves as both delegates of the box. The texts are appended to one string, so a comparison
// checks the order of the reports as well as their number.
struct Owner : Node, MysteryBoxDelegate {
    void dialogClosing(CustomDialog&) override {}
    void mysteryBoxClosed(MysteryBox&) override { heard += "closed "; }
    void mysteryBoxOutOfToes() override { heard += "broke"; }
    std::string heard;
};

using MysteryBoxTest = GameTest;

TEST_F(MysteryBoxTest, TheFirstBoxHoldsThreeAnchorsAndAnEmptyPurseClosesIt) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    profile.setVoodooToesBalance(500);
    // At 66 earned, ranks of the prize table have already lost an anchor prize (see the last
    // test); the first box pays its three anchors all the same.
    profile.setAnchorTotalBalance(66);
    const auto owner = make<Owner>();
    const auto box = make<MysteryBox>();
    ASSERT_TRUE(box->initWithDelegate(owner, owner));
    add(box)->show();
    step(1);

    tap(*box->getChestButton());
    step(2);
    // This tap comes 2 seconds into the reveal and must be ignored. The purse, the use count and
    // the silent owner show that it neither bought nor closed anything.
    tap(*box->getChestButton());
    EXPECT_EQ(owner->heard, "") << "no button answers during the reveal";
    step(1.5f);
    EXPECT_EQ(profile.getVoodooToesBalance(), 0);
    EXPECT_EQ(profile.getAnchorBalance(), 3);
    EXPECT_EQ(profile.getAnchorTotalBalance(), 69);
    EXPECT_EQ(profile.getMysteryBoxUses(), 1);
    ASSERT_EQ(box->getIcons().size(), 3u);
    // Three icons lie 150 apart around the middle, so they start at -150.
    EXPECT_THAT(box->getIcons()[0]->getPosition(), isNear({-150, -160}));

    tap(*box->getChestButton());
    EXPECT_EQ(owner->heard, "closed broke");
}

TEST_F(MysteryBoxTest, EachBoxPaysTheDrawnPrizeAndLaysOutOneIconForEachUnit) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // One use on record skips the fixed prize of the first box, so the rounds below draw from the
    // table.
    profile.setMysteryBoxUses(1);
    // Twelve boxes at 500 toes cost 6000, so the purse can't run out and the box stays open
    // throughout.
    profile.setVoodooToesBalance(20000);
    const auto owner = make<Owner>();
    const auto box = make<MysteryBox>();
    ASSERT_TRUE(box->initWithDelegate(owner, owner));
    add(box)->show();
    step(1);

    std::set<MYSTERY_PRIZE_TYPE> kinds;
    for (int round = 1; round <= 12; ++round) {
        SCOPED_TRACE(round);
        const int toes = profile.getVoodooToesBalance();
        const int anchors = profile.getAnchorBalance();
        const int earned = profile.getAnchorTotalBalance();
        std::array<int, kRelicPowerTypeCount> stock{};
        for (int type = 0; type < kRelicPowerTypeCount; ++type)
            stock[type] = profile.getRelicPowerAmountOfType(static_cast<RelicPowerType>(type));

        tap(*box->getChestButton());
        step(3.5f);
        ASSERT_TRUE(box->getCurrentPrize());
        const MysteryBoxWinDef& prize = *box->getCurrentPrize();
        kinds.insert(prize.prizeType);
        // Gives the amount if that kind was drawn and 0 otherwise. Each balance can then be
        // checked in each round, which also shows that a prize pays into no other balance.
        const auto paid = [&](MYSTERY_PRIZE_TYPE kind) { return prize.prizeType == kind ? prize.amount : 0; };
        EXPECT_EQ(profile.getVoodooToesBalance(), toes - MysteryBox::kPrice + paid(MYSTERY_PRIZE_TYPE::Toes));
        EXPECT_EQ(profile.getAnchorBalance(), anchors + paid(MYSTERY_PRIZE_TYPE::Anchors));
        EXPECT_EQ(profile.getAnchorTotalBalance(), earned + paid(MYSTERY_PRIZE_TYPE::Anchors));
        for (int type = 0; type < kRelicPowerTypeCount; ++type) {
            const bool won = prize.prizeType == MYSTERY_PRIZE_TYPE::Relic && static_cast<int>(prize.relicType) == type;
            EXPECT_EQ(profile.getRelicPowerAmountOfType(static_cast<RelicPowerType>(type)),
                      stock[type] + (won ? prize.amount : 0));
        }

        const size_t icons = prize.prizeType == MYSTERY_PRIZE_TYPE::Toes ? 1 : static_cast<size_t>(prize.amount);
        ASSERT_EQ(box->getIcons().size(), icons);
        // Up to four icons stand 150 apart; more share a width of 500. Five get a spacing of 100,
        // and six get 83 since the fraction is cut off.
        const float spacing = icons > 4 ? std::trunc(500.0f / icons) : 150;
        const size_t half = icons / 2;  // the icons left of the middle
        // An even count has no icon in the middle, so the row moves right by half a space. Four
        // icons start at -300 + 75 = -225 and end at 225; five start at -200 and end at 200.
        const float first = -static_cast<float>(half) * spacing + (icons % 2 == 0 ? spacing / 2 : 0);
        for (size_t icon = 0; icon < icons; ++icon)
            EXPECT_THAT(box->getIcons()[icon]->getPosition(), isNear({first + icon * spacing, -160}));

        // Closes the chest so the next round can buy again.
        tap(*box->getChestButton());
        step(1);
        EXPECT_EQ(box->getMysteryBoxChest()->getState(), MYSTERY_BOX_STATE::Closed);
    }
    // One use set at the start and twelve rounds.
    EXPECT_EQ(profile.getMysteryBoxUses(), 13);
    // The draw is random, so the test asks for just two different kinds in twelve rounds.
    EXPECT_GE(kinds.size(), 2u);
    EXPECT_EQ(owner->heard, "");
}

TEST_F(MysteryBoxTest, EachKindOfPrizeShowsItsOwnPictures) {
    const auto box = make<MysteryBox>();  // brings the prize pictures
    ASSERT_TRUE(box->initWithDelegate(make<Owner>(), nullptr));
    struct Case {
        MysteryBoxWinDef prize;
        std::string frame;
        size_t count;
    };
    using enum RelicPowerType;
    for (const auto& [prize, frame, count] :
         {Case{MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Toes, 600), "Toes.png", 1},
          {MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Anchors, 5), "Anchor.png", 5},
          {MysteryBoxWinDef::initRelicPrizeWithType(Kraken, 2), "Kraken.png", 2},
          {MysteryBoxWinDef::initRelicPrizeWithType(Rocks, 1), "Baricade.png", 1},
          {MysteryBoxWinDef::initRelicPrizeWithType(SeaFog, 3), "Dead_calm.png", 3},
          {MysteryBoxWinDef::initRelicPrizeWithType(Twister, 2), "Tornado.png", 2},
          {MysteryBoxWinDef::initRelicPrizeWithType(Treasure, 3), "Chest.png", 3},
          {MysteryBoxWinDef::initHeroPriceWithHeroId(2), "Hero_2.png", 1}}) {
        const std::vector<Ref<Sprite>> icons = prize.createIcons();
        ASSERT_EQ(icons.size(), count) << frame;
        for (const Ref<Sprite>& icon : icons) EXPECT_EQ(icon->debugName(), frame);
    }
    // The sack of toes is a single picture and carries its amount on a label as first child. The
    // cast to a reference throws if that child is something else.
    const auto& amount = dynamic_cast<const LabelBMFont&>(
        *MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Toes, 600).createIcons()[0]->getChildren()[0]);
    EXPECT_EQ(amount.getString(), "600");
    // Makes sure the valid prizes raised no problem, so the two expected below belong to the two
    // misuses.
    EXPECT_THAT(takeProblems(), testing::IsEmpty());

    EXPECT_THAT(MysteryBoxWinDef::initRelicPrizeWithType(RelicPowerType{7}, 2).createIcons(), testing::IsEmpty());
    // The wrong initializer is reported, but a prize of the requested type is still returned.
    EXPECT_EQ(MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Relic, 2).prizeType, MYSTERY_PRIZE_TYPE::Relic);
    const std::vector<std::string> problems = takeProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_THAT(problems[0], testing::StartsWith("Assert failed: Invalid Relic Power.\n"));
    EXPECT_THAT(problems[1], testing::StartsWith("Assert failed: Please use the specific initializers"));
}

// A rank's upper bound belongs to it: 15 still gives the lowest rank's 3 prizes and 15.0001 the
// next one's 7. As earned anchors rise, each of three ranks loses one prize: at 90 percent from 62
// earned (6 to 5), at 60 from 64 (7 to 6), and at 0 from 65 (3 to 2).
TEST(MysteryPrizeTableTest, RanksEndAtTheirBoundsAndAnchorsStopAtTheCap) {
    struct Case {
        int anchorsEarned;
        float percent;
        size_t prizes;
    };
    for (const auto& [earned, percent, prizes] : {Case{0, 15, 3},
                                                  {0, 15.0001f, 7},
                                                  {61, 90, 6},
                                                  {0, 100, 1},
                                                  {62, 90, 5},
                                                  {63, 60, 7},
                                                  {64, 60, 6},
                                                  {64, 0, 3},
                                                  {65, 0, 2}})
        EXPECT_EQ(MysteryPrizeTable(earned).prizesAt(percent).size(), prizes) << earned << " anchors, " << percent;
}

}  // namespace
}  // namespace ombrelast
