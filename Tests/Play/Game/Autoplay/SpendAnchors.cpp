// The command that spends the player's anchors, from the world map and by touches.

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/TechTree/TechTreeMenu.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

constexpr float kDialogSeconds = 1;

// Looks only among the direct children of the running scene, and fails the command rather than
// return without a tree.
const TechTreeMenu& openTree() {
    for (const Ref<Node>& child : Director::shared().getRunningScene()->getChildren()) {
        if (const auto* tree = as<TechTreeMenu>(child)) return *tree;
    }
    failCommand("the tech tree did not open");
}

/// Null when none can be paid for.
const UpgradeButton* cheapestUpgrade(const TechTreeMenu& tree) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const UpgradeButton* cheapest = nullptr;
    for (const auto& [group, row] : profile.getUpgradeDictionary().entries()) {
        for (const Value& upgrade : row.items()) {
            const UpgradeButton* button = tree.getItemById(upgrade["id"].asString());
            if (button->isBought() || button->isLocked() || button->getCost() > profile.getAnchorBalance()) continue;
            // The strict comparison keeps the first of equals: costs 3, 2, 2 give the second
            // button.
            if (!cheapest || button->getCost() < cheapest->getCost()) cheapest = button;
        }
    }
    return cheapest;
}

const Command kSpendAnchors("spend-anchors", [](Driver& driver, Line&) {
    driver.execute("tap-on icon_upgrade_map.png");
    driver.run(kDialogSeconds);
    // Tree, balance and locks are read anew each round, since a purchase can change what is
    // affordable or open. Each round must leave its upgrade bought or fail the command, so the
    // loop cannot spin on one button.
    while (const UpgradeButton* upgrade = cheapestUpgrade(openTree())) {
        // The driver taps in window points, so the button's centre is converted from its own
        // space.
        driver.tap(upgrade->convertToWorldSpace(upgrade->getContentSize().center()));
        driver.execute("tap-on buy_upgrade_a.png");
        if (!upgrade->isBought()) failCommand(upgrade->getId() + " could not be bought");
    }
    driver.execute("tap-on dismiss_a.png");
    driver.run(kDialogSeconds);
});

}  // namespace
}  // namespace ombrelast
