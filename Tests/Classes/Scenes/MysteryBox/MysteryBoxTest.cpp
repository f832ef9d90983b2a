#include "Classes/Scenes/MysteryBox/MysteryBox.h"

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/MysteryBox/MysteryPrizeTable.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {
namespace {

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
    profile.setAnchorTotalBalance(66);
    const auto owner = make<Owner>();
    const auto box = make<MysteryBox>();
    ASSERT_TRUE(box->initWithDelegate(owner, owner));
    add(box)->show();
    step(1);

    tap(*box->getChestButton());
    step(2);
    tap(*box->getChestButton());
    EXPECT_EQ(owner->heard, "") << "no button answers during the reveal";
    step(1.5f);
    EXPECT_EQ(profile.getVoodooToesBalance(), 0);
    EXPECT_EQ(profile.getAnchorBalance(), 3);
    EXPECT_EQ(profile.getAnchorTotalBalance(), 69);
    EXPECT_EQ(profile.getMysteryBoxUses(), 1);
    ASSERT_EQ(box->getIcons().size(), 3u);
    EXPECT_THAT(box->getIcons()[0]->getPosition(), isNear({-150, -160}));

    tap(*box->getChestButton());
    EXPECT_EQ(owner->heard, "closed broke");
}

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
