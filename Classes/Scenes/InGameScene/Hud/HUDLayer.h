// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class Enemy;
class RelicPowersMenu;

class HUDLayer : public Layer {
public:
    /// Among the children of the running scene.
    static constexpr int kTag = 100000;

    static void setDelegate(NavigationProtocol* delegate);
    static bool haveScreenShotOfLastMap();
    bool getPaused() const;
    void pauseGame();
    void reloadDroneButton();
    void reloadBombardPower();
    void updateLives();
    void updateCoinBalance();
    void createEnemyInfoIcon(Enemy& enemy);
    void createCoinShowerAt(Point position, int amount, Node* sender);
    RelicPowersMenu* getRelicPowersMenu() const;
};

}  // namespace ombrelast
