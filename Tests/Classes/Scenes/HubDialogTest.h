#pragma once

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Support/GameTest.h"

namespace ombrelast {

/// For what opens over the real world map. Nodes are called by their frame name or their text.
class HubDialogTest : public GameTest {
protected:
    /// Opens the world map and presses a button of its bar.
    void openFromHub(const std::string& button) {
        application_->showPlayMenu();
        step(2);
        press(button);
        step(1);
    }

    static std::vector<Node*> allNamed(const std::string& name) {
        std::vector<Node*> nodes = nodesOfClass<Node>();
        std::erase_if(nodes, [&](const Node* node) { return node->debugName() != name || !isShown(node); });
        return nodes;
    }
    static bool shows(const std::string& name) { return !allNamed(name).empty(); }
    static void press(const std::string& name) {
        ASSERT_TRUE(shows(name)) << name;
        tap(*allNamed(name).back());
        step();
    }

    PlayerProfile& profile_ = PlayerProfile::sharedInstance();

private:
    static bool isShown(const Node* node) { return !node || (node->isVisible() && isShown(node->getParent())); }
};

}  // namespace ombrelast
