#pragma once

#include <map>
#include <optional>

#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPage.h"

namespace ombrelast {

/// What the encyclopedia's four pages of enemies share: the page turning, and the preview and the numbers of the chosen
/// enemy. Only those that the player has met can be chosen. An ordinary enemy goes by the number of its sheet, 1 to 27;
/// the bosses have negative numbers.
class PiratePediaPageEnemies : public PiratePediaPage {
public:
    static constexpr int kPageCount = 4;
    enum Boss { kLittleFishy = -1, kWitchDoctor = -2, kAdmiral = -3, kGolem = -4 };

    void initWithPiratePediaLayer(PiratePediaLayer& book) override;

    /// Counts from 0; each page says its own.
    virtual int pageNumber() const;
    std::optional<int> getSelectedEnemy() const { return selectedEnemy_; }
    Enemy* getEnemy() const { return enemy_; }
    /// The class name; empty for a number that no enemy has.
    std::string getEnemyName(int number) const;
    /// Null on the last page.
    MenuItem* getNextPageButton() const { return nextPageButton_; }
    /// Null on the first page.
    MenuItem* getPreviousPageButton() const { return previousPageButton_; }

    // An enemy's numbers in words.
    static std::string calculateSpeed(const Enemy& enemy);
    static std::string calculateArmour(const Enemy& enemy);
    static std::string calculateMagicArmour(const Enemy& enemy);

protected:
    /// Adds the buttons and their headings.
    virtual void addEntries() = 0;
    /// The numbers `first` to `last` side by side; `column` counts in buttons from the grid's left.
    void addEnemyRow(int first, int last, float column, float y);
    void addHeading(const char* textKey, float y);
    bool hasMet(int number) const;
    /// Makes it show the enemy of its tag if that was met. The first such button of a page is chosen at once.
    void offerButton(MenuItem& button, bool met);

private:
    void addStats();
    void addPageTurning();
    /// `direction` is 1 for forwards and -1 for backwards.
    Ref<MenuItem> addArrow(int direction, MenuCallback callback);
    void previousPressed() { openPage(pageNumber() - 1); }
    void nextPressed() { openPage(pageNumber() + 1); }
    void openPage(int index);
    void readEnemyTypes();
    void addEnemyButton(int number, Point offset);

    void enemySelected(const MenuItem& sender, bool playSound = true);
    Ref<Enemy> getEnemyTypeForId(int number) const;
    void createEnemy();
    void removeEnemy();
    void poseEnemy();

    std::map<int, std::string> enemyTypes_;
    std::optional<int> selectedEnemy_;
    Ref<Enemy> enemy_;
    Ref<Node> statHealthSprite_;
    Ref<Node> statSpeedSprite_;
    Ref<Node> statDefense1Sprite_;
    Ref<Node> statDefense2Sprite_;
    Ref<Node> statPowerSprite_;
    Ref<LabelBMFont> statHealthLabel_;
    Ref<LabelBMFont> statSpeedLabel_;
    Ref<LabelBMFont> statDefense1Label_;
    Ref<LabelBMFont> statDefense2Label_;
    Ref<LabelBMFont> statPowerLabel_;
    Ref<MenuItem> nextPageButton_;
    Ref<MenuItem> previousPageButton_;
};

}  // namespace ombrelast
