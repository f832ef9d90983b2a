#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialogDelegate.h"

namespace ombrelast {

/// The numbers under which a profile remembers the cards that it has seen.
namespace Tutorial {
enum Id {
    Tips = 1,
    Towers,
    StrategyBasics,
    UpgradeTowers1,
    TurtleCannon,
    HiringNPCs,
    RotaCannon,
    Relics,
    BarragePower,
    LootConvoys,
    UpgradeTowers2,
    Rivers,
    ArmouredEnemies,
    MagicResist,
    AcesUnlocked,
    StormForce,
    ElectricTower,
    Harpoon_Diablo,
    HydraTower,
    MiniGun_Napalm,
    PufferBomb,
    DeathTower,
    // Tooltips of the world map
    SetSail,
    UpgradeWeapons,
    Difficulties,
};
}  // namespace Tutorial

/// A picture card that explains one feature of the game the first time it matters. It takes every touch until its
/// button closes it. The kinds are in TutorialCards.h.
class TutorialDialog : public CSDialog {
public:
    /// Null for a number that has no card.
    static Ref<TutorialDialog> create(int id, TutorialDialogDelegate* delegate);
    virtual bool initWithDelegate(TutorialDialogDelegate* delegate) = 0;

    Tutorial::Id getId() const { return id_; }
    float animationDurationLeft() const { return 0.5f; }
    void fadeIn();
    /// Ends the fade-in at once, as when the game is left while the card appears: a window out of focus keeps
    /// showing the last frame, and the map would show through the half-faded card for as long as it does.
    void showWhole();
    /// Tells the delegate and removes the card. Only the first call counts.
    void fadeOut();

    /// Whether closing it lets the player begin the level.
    bool startGame() const;
    /// What follows on the map, once a level has been told that the card is closing.
    virtual void doCloseAction();

    /// A card goes on while the battle under it is paused.
    void pauseSchedulerAndActions() override {}
    void setOpacity(int opacity) override;

protected:
    explicit TutorialDialog(Tutorial::Id id) : id_(id) {}

    /// Shows that frame of the sheet "tutorial_`atlas`". A title, unless empty, goes on a plank above it.
    bool initWithPicture(TutorialDialogDelegate* delegate, int atlas, const std::string& frame,
                         const std::string& title = {});
    /// The card of most lessons: the picture, a heading with the text under it, and a button to go on. It starts
    /// transparent.
    bool initAsInfoDialogWithDelegate(TutorialDialogDelegate* delegate, int atlas, const std::string& frame,
                                      const std::string& headingKey, const std::string& bodyKey);
    /// Adds the frames of the sheet "tutorial_`atlas`".
    void loadTutorialAtlas(int atlas);
    Size pictureSize() const { return picture_->getContentSize(); }
    // Those of an information card; null on the others.
    LabelBMFont* headingLabel() const { return heading_; }
    LabelBMFont* bodyLabel() const { return body_; }

    // Texts are placed in the picture's space; their line widths are for a device scale of 1.
    LabelBMFont& addHeading(const std::string& key, Point position, float width = 0);
    LabelBMFont& addText(const std::string& key, Point position, float width = 0,
                         TextAlignment alignment = TextAlignment::Center);
    /// A centred text hanging from `position` whose first line, a name, keeps to one line however long it is in the
    /// language, shrunk to `nameWidth` if need be; the lines after it wrap at `width`.
    void addNamedCaption(const std::string& key, Point position, float width, float nameWidth);
    /// On the picture's lower edge, `x` from its middle.
    void addButton(const char* frame, const char* key, float x, MenuCallback callback);
    void addDismissButton(const char* frame, const char* key, float x = 0);

    void forgetDelegate() { delegate_ = nullptr; }

private:
    void addHeaderPlank(const std::string& title);

    Tutorial::Id id_;
    ScreenSheets sheets_;
    Weak<TutorialDialogDelegate> delegate_;
    Ref<LabelBMFont> heading_;
    Ref<LabelBMFont> body_;
    Ref<Sprite> picture_;
    bool fadingOut_ = false;
};

}  // namespace ombrelast
