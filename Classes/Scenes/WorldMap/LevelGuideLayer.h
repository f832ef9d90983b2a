#pragma once

#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Model/GameTypes.h"

namespace ombrelast {

class LevelGuideLayer;

class LevelGuideLayerDelegate {
public:
    virtual ~LevelGuideLayerDelegate() = default;

    /// The guide has left the window. A challenge is reported as hard.
    virtual void levelGuideLayerBattleButtonPressed(LevelGuideLayer& guide, const std::string& levelFile,
                                                    GamedDifficulty difficulty) = 0;
    /// The guide is leaving, and will remove itself.
    virtual void levelGuideLayerCloseButtonPressed(LevelGuideLayer& guide) = 0;
};

/// The briefing before a level: its name, picture and description, and the choice of difficulty or challenge.
class LevelGuideLayer : public SpriterAnimMenu {
public:
    /// `levelFile` is a name such as "level07.plist".
    bool initWithMapName(const std::string& levelFile, LevelGuideLayerDelegate* delegate);

    /// Lights its button and the anchors that it can earn.
    void setDifficulty(GamedDifficulty difficulty);
    int mapNumber() const;
    std::string mapImageFile() const;

    LevelGuideLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LevelGuideLayerDelegate* delegate) { delegate_ = delegate; }
    GamedDifficulty getDifficultySetting() const { return difficulty_; }
    void setDifficultySetting(GamedDifficulty difficulty) { difficulty_ = difficulty; }

    void resync() override;
    void animationStarted() override;
    void onTouchUp(SpriterAnimMenuItem& item, Point point) override;
    void cleanup() override;

private:
    SpriterAnimMenuItemToggle* buttonFor(GamedDifficulty difficulty) const;
    bool isChallengeDone() const;
    void showAnchors(GamedDifficulty difficulty);
    void setMapDescription();
    void showMapPreview();
    void showTooltips();

    void difficultyChosen(GamedDifficulty difficulty);
    void battleChosen();
    void closeThen(Action* action);
    void levelGuideLayerBattleButtonPressed();
    void levelGuideLayerBattleButtonPressedWithDifficultHard();

    Weak<LevelGuideLayerDelegate> delegate_;
    GamedDifficulty difficulty_ = GamedDifficulty::Easy;
    std::string levelFile_;
    Ref<Sprite> preview_;
    Ref<Node> challengeTitle_;
    std::vector<Ref<Node>> tooltips_;
};

}  // namespace ombrelast
