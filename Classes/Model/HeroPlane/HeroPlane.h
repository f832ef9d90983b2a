// INCOMPLETE
#pragma once

#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

class HeroPlane : public Enemy {
public:
    static std::string heroStringFromID(int id);
    /// The mark on the map of the area that it patrols; may be null.
    Node* getAreaMarker() const;
    void didRevive();
    void mapTappedAt(Point point);
    void unselected();

    // The HUD's button
    void selected();
    std::string getHudImageName() const;
    void setLevelLabel(LabelBMFont* label);
    void setLevelProgressBar(Sprite* bar);
    void setHudIconHighlight(Sprite* highlight);
    void setEnemiesLeftChallangeLabel(LabelBMFont* label);
    void setEnemiesKilled(int kills);
    static int getHeroChallangeKillsNumber();
    void updateLevelMeter();
};

}  // namespace ombrelast
