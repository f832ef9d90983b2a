/*
 * Opens the pirate encyclopedia from the hub and pages through its towers and enemies. What is
 * shown depends on the shared profile: towers follow the level last played and enemies those
 * already met, so each test sets up the profile before it opens the book. Entries are tapped by
 * the names of their pictures, and the page objects tell what is selected and previewed. The
 * remaining tests check the book's fit to the window and the limits between its describing words.
 */
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPageEnemies.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPageTowers.h"
#include "Engine/Bridge/Json.h"
#include "Tests/Classes/Scenes/HubDialogTest.h"
#include "Tests/Support/TemporaryFolder.h"

namespace ombrelast {
namespace {

class PiratePediaTest : public HubDialogTest {
protected:
    void open(const std::string& entry) {
        openFromHub("icon_pedia.png");
        // The book opens at its front page, which has no index tab; the tab appears once a section
        // is open.
        EXPECT_FALSE(shows("index_tab.png"));
        press(entry);
    }
    void play(const std::string& level) {
        profile_.unlockLevel(level);
        // Starting the level makes it the one last played, which the tower pages go by; unlocking
        // alone does not.
        profile_.startedLevel(level);
    }
    void meetEveryone() {
        for (const auto& each : enemyClasses()) profile_.encounteredEnemyType(std::string(each.name));
    }
    // The arrow back uses the same picture, so on a middle page two nodes match and the first is
    // the one that leads forward.
    static void turnPage() { tap(*allNamed("arrow_next.png").front()); }
    // at() throws if the enemy section is not open, so a test cannot go on with a page that isn't
    // there.
    static PiratePediaPageEnemies& enemies() { return *nodesOfClass<PiratePediaPageEnemies>().at(0); }
    static PiratePediaPageTowers& towers() { return *nodesOfClass<PiratePediaPageTowers>().at(0); }
};

TEST_F(PiratePediaTest, ANewPlayerFindsBlankPagesAndLeavesForANewMap) {
    open("frontpiece_tower.png");
    // Four towers with five levels each, all still locked.
    EXPECT_EQ(allNamed("icon_blank.png").size(), 20u);
    press("icon_blank.png");
    EXPECT_FALSE(towers().getDetailPage().isVisible());

    press("index_tab.png");
    EXPECT_FALSE(shows("index_tab.png"));
    press("frontpiece_enemy.png");
    EXPECT_EQ(allNamed("icon_blank.png").size(), 14u);
    EXPECT_FALSE(enemies().getSelectedEnemy());

    press("dismiss_a.png");
    // The flag is held by Enemy and not by the book, so closing the book has to clear it. The
    // layer itself is given two more seconds to go away.
    EXPECT_FALSE(Enemy::isPiratePediaActive());
    step(2);
    EXPECT_THAT(nodesOfClass<PiratePediaLayer>(), testing::IsEmpty());
}

struct BookFit {
    float frameHeight;
    float scale;
    // How far below the scaled centre of the window the book is placed.
    float drop;  // in points
};

// GoogleTest finds this by the type's namespace and uses it to describe a failing case; otherwise
// it would print the struct's raw bytes.
void PrintTo(const BookFit& fit, std::ostream* out) {
    *out << "frame height " << fit.frameHeight;
}

/// By the frame's height: the small, medium and large display classes.
class PiratePediaFitTest : public GameTest, public testing::WithParamInterface<BookFit> {
protected:
    PiratePediaFitTest() : GameTest({GetParam().frameHeight * 4 / 3, GetParam().frameHeight}) {}
};

TEST_P(PiratePediaFitTest, TheBookFillsTheWindowsHeightButShrinksNoFurtherThanNineteenTwentieths) {
    const auto book = PiratePediaLayer::create();
    ASSERT_TRUE(book);
    const auto [frameHeight, scale, drop] = GetParam();
    EXPECT_FLOAT_EQ(book->getScale(), scale);
    // The centre is scaled together with the book before the drop is taken off. For the frame 300
    // high that is 0.95 of the centre, less 14 points in height.
    EXPECT_THAT(book->getPosition(), isNear(winSize().center() * scale - Point(0, drop)));
}

INSTANTIATE_TEST_SUITE_P(DisplayClasses, PiratePediaFitTest,
                         testing::Values(BookFit{300, 0.95f, 14}, BookFit{768, 1, 14}, BookFit{1536, 1, 0}));

TEST_F(PiratePediaTest, TowersFollowTheLastLevelPlayed) {
    play("level01.plist");
    // Unlocked but never started, so the limits must still come from the first level.
    profile_.unlockLevel("level02.plist");
    const Value limits = loadPropertyList("level01.plist")["MaxTowerLevels"];
    size_t locked = 0;
    for (const char* kind : {"CannonTower", "GrapeTower", "ChemTower", "VoodooTower"}) {
        // An entry missing from the limits reads as false and counts as locked.
        for (int level = 1; level <= 5; ++level) locked += !limits[kind][format("Level%d", level)].asBool();
    }
    openFromHub("icon_pedia.png");
    // Forgets the sounds of opening the book, so the last check covers the section alone: the
    // tower it selects by itself must not click.
    sounds_.clear();
    press("frontpiece_tower.png");
    EXPECT_EQ(allNamed("icon_blank.png").size(), locked);
    EXPECT_TRUE(towers().getTower());
    EXPECT_EQ(timesPlayed("button_click.mp3"), 0);
}

TEST_F(PiratePediaTest, TheFirstOpenButtonShowsATowerOfItsOwnColumn) {
    const TemporaryFolder folder;
    const std::string level = "grape_only.plist";
    // Two of the twenty buttons are open, which leaves 18 blank. The first open one is level 2 of
    // the grape column, so neither the first column nor level 1 may be taken for granted.
    const Value grapes = Value::dictionary({{"GrapeTower", Value::dictionary({{"Level2", true}, {"Level5", true}})}});
    ASSERT_TRUE(writePropertyList(Value::dictionary({{"MaxTowerLevels", grapes}}), folder.path() + level));
    std::vector<std::string> folders = FileSystem::shared().getSearchPaths();
    // The folder is added to the end of the existing paths, so the game's own files are still
    // found.
    folders.push_back(folder.path());
    FileSystem::shared().setSearchPaths(folders);
    application_->setmapFilenames({{"Level01", level}});
    play(level);

    open("frontpiece_tower.png");
    EXPECT_EQ(allNamed("icon_blank.png").size(), 18u);
    ASSERT_TRUE(towers().getTower());
    EXPECT_EQ(towers().getTower()->getClassName(), "GrapeTower");
    EXPECT_EQ(towers().getTower()->level(), 2);
    EXPECT_EQ(towers().getSelectionSprite().getPosition(), towers().getDefaultButton()->getPosition());
}

TEST_F(PiratePediaTest, EveryTowerLevelIsPreviewedWithoutABattleUnderItsNameAndItsKinds) {
    play("level12.plist");
    open("frontpiece_tower.png");
    for (int column = 0; column < 4; ++column) {
        for (int level = 1; level <= 5; ++level) {
            press(format("icon_tower_%d.%d.png", column, level));
            step(0.5f);
            EXPECT_EQ(towers().getTower()->level(), level);
            // The preview before this one must have been removed, or a second child would remain.
            EXPECT_EQ(towers().getDetailImage().getChildrenCount(), 1);
            // Specials belong to levels 4 and 5.
            EXPECT_EQ(shows(localized("PIRATE_PEDIA_TOWER_SPECIALS")), level > 3);

            const Value root = Tower::readRootDictionary(towers().getTower()->getClassName());
            const std::vector<Node*> kind = allNamed(localized(root["KindName"].asString()));
            ASSERT_EQ(kind.size(), 1u);
            // Y grows upwards, so these two checks keep the header above the kind and the kind
            // above the text, without overlap.
            EXPECT_GE(towers().getDetailHeader().boundingBox().minY(), kind[0]->boundingBox().maxY());
            EXPECT_GE(kind[0]->boundingBox().minY(), towers().getDetailText().boundingBox().maxY());
        }
    }
}

TEST_F(PiratePediaTest, EveryEnemyIsPreviewedWithoutABattle) {
    meetEveryone();
    open("frontpiece_enemy.png");
    for (int number = 1; number <= 31; ++number) {
        // Numbers 1 to 27 are ordinary enemies and 28 to 31 the four bosses. The page reports a
        // boss as a negative number: 28 is boss 1 and reads -1, 31 reads -4.
        const int boss = number - 27;
        press(boss > 0 ? format("icon_boss_%02d.png", boss) : format("icon_enemy_%02d.png", number));
        step(boss > 0 ? 15 : 3);
        EXPECT_EQ(enemies().getSelectedEnemy(), boss > 0 ? -boss : number);
        EXPECT_TRUE(enemies().getEnemy()->isRunning()) << number;
        EXPECT_EQ(nodesOfClass<Enemy>().size(), 1u) << number;
        // The last enemies of the first three pages; the bosses fill the fourth.
        if (number == 14 || number == 22 || number == 27) turnPage();
    }
    EXPECT_TRUE(shows(localized("GolemEnemy_NAME")));
    // The last page has no arrow forward, so this picture belongs to the arrow back and leads to
    // page 2, counted from 0.
    press("arrow_next.png");
    EXPECT_EQ(enemies().pageNumber(), 2);
}

TEST_F(PiratePediaTest, EnemyPagesTurnOnlyWhereThereIsAPageAndMarkTheirOwnDot) {
    constexpr Color3B kCurrentDot{238, 229, 212};
    open("frontpiece_enemy.png");
    for (int page = 0; page < PiratePediaPageEnemies::kPageCount; ++page) {
        EXPECT_EQ(enemies().pageNumber(), page);
        EXPECT_EQ(enemies().getPreviousPageButton() != nullptr, page > 0) << page;
        EXPECT_EQ(enemies().getNextPageButton() != nullptr, page < 3) << page;
        std::vector<Node*> dots = allNamed("dot-indicator.png");
        ASSERT_EQ(dots.size(), 4u);
        // The tree's order need not be the order on screen, so the dots are sorted from left to
        // right before they are matched with page numbers.
        std::ranges::sort(dots, {}, [](const Node* dot) { return dot->getPositionX(); });
        for (int dot = 0; dot < 4; ++dot) EXPECT_EQ(dots[dot]->getColor() == kCurrentDot, dot == page) << page;
        if (page < 3) tap(*enemies().getNextPageButton());
    }
    tap(*enemies().getPreviousPageButton());
    EXPECT_EQ(enemies().pageNumber(), 2);
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(PiratePediaTest, TheRisingGolemLeavesWithItsPreview) {
    meetEveryone();
    open("frontpiece_enemy.png");
    for (int i = 0; i < 3; ++i) turnPage();
    press("icon_boss_04.png");
    // Follows without a pause, while the golem is still rising. One child left means that nothing
    // of the golem stays behind.
    press("icon_boss_02.png");
    EXPECT_EQ(enemies().getDetailImage().getChildrenCount(), 1);
}

TEST_F(PiratePediaTest, TheMarauderIsChosenFirstAndRagesOnlyWhileChosen) {
    profile_.encounteredEnemyType("SpeedBoatEnemy");
    profile_.encounteredEnemyType("MarauderEnemy");
    open("frontpiece_enemy.png");
    turnPage();
    // The speed boat, number 16, was met too and comes earlier on this page, yet the marauder is
    // preferred.
    EXPECT_EQ(enemies().getSelectedEnemy(), 20);
    // The reference keeps the old enemy alive after the page lets it go. A new enemy can't take
    // over its address, so comparing the pointers is reliable.
    Ref<Enemy> shown = enemies().getEnemy();
    step(2.2f);
    // Within 2.2 seconds the marauder's preview has been exchanged for another enemy.
    EXPECT_NE(enemies().getEnemy(), shown.get());

    press("icon_enemy_16.png");
    shown = enemies().getEnemy();
    step(3);
    press("icon_enemy_16.png");
    // After 3 seconds and a second tap the same boat is shown: the marauder's exchange stopped
    // with its selection, and tapping the chosen entry builds nothing new.
    EXPECT_EQ(enemies().getEnemy(), shown.get());
}

TEST_F(PiratePediaTest, ALimitBelongsToTheLowerClass) {
    // The limit itself stays in the lower class: 1.2 is class 1 and 1.21 already class 2, 4.5 is
    // class 4 and 4.6 class 5.
    for (const auto& [interval, expected] : {std::pair{"1.2", 1}, {"1.21", 2}, {"2.9", 3}, {"4.5", 4}, {"4.6", 5}}) {
        const Value tower = *parseJson(format(R"({"Attributes": [{"ShotInterval": "%s"}]})", interval), "tower");
        EXPECT_EQ(PiratePediaPageTowers::calculateCoolDown(tower, 0),
                  localized(format("PIRATE_PEDIA_TOWER_COOLDOWN_%d", expected)));
    }
    // A tower without attributes still gets words and not an empty text.
    EXPECT_EQ(PiratePediaPageTowers::calculateCoolDown({}, 0), "Very slow");

    const Ref<Enemy> enemy = ManageObjectName::newEnemyWithName("RowBoatEnemy");
    const auto wordsFor = [&](const char* speed, const char* armour, const char* magic) {
        enemy->setPropertyDictionary(Value::dictionary({{"Speed", speed}, {"Armour", armour}, {"MagicArmour", magic}}));
        using Page = PiratePediaPageEnemies;
        return Page::calculateSpeed(*enemy) + " " + Page::calculateArmour(*enemy) + " " +
               Page::calculateMagicArmour(*enemy);
    };
    EXPECT_EQ(wordsFor("22", "0", "34"), "Slow None Medium");
    // The halves show that values aren't cut to whole numbers first: 22.5 cut to 22 would still be
    // slow. In the next line an armour of -0.5 is light, as None is kept for 0 itself.
    EXPECT_EQ(wordsFor("22.5", "0.5", "34.5"), "Medium Light Heavy");
    EXPECT_EQ(wordsFor("39.5", "-0.5", "20.5"), "Fast Light Medium");
}

}  // namespace
}  // namespace ombrelast
