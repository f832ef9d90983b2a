#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CSDialog.h"
#include "Classes/Extensions/Widgets/MenuItemWithImageAndText.h"
#include "Classes/Scenes/HeroMenu/FlyingHeroMenuDelegate.h"
#include "Classes/Scenes/HeroMenu/HeroMenuItemImageSelectedOverlay.h"

namespace ombrelast {

/// The dialog in which the player picks the hero plane that flies in the coming levels. The world map and the defeat
/// screen share one, which is made on first use and then kept.
class FlyHeroMenu : public CSDialog {
public:
    /// Null until the first opening.
    static FlyHeroMenu* getInstance();
    static void setInstance(FlyHeroMenu* menu);

    bool initWithDelegate(FlyingHeroMenuDelegate* delegate);
    /// Before each opening, with the dialog at (0, 0): shows the equipped hero.
    void reInit();
    FlyingHeroMenuDelegate* getDelegate() const { return delegate_; }
    void setDelegate(FlyingHeroMenuDelegate* delegate) { delegate_ = delegate; }
    float animationDurationLeft() const { return 0.4f; }

    /// Heroes count from 1; any other number is ignored.
    void selectHero(int hero, bool playVoice);
    int getShownHero() const { return shownHero_; }
    /// The thumb of "HeroPlane1" to "HeroPlane6", the last two being the locked ones; null for any other name.
    HeroMenuItemImageSelectedOverlay* heroButtonFromString(std::string_view hero) const;
    /// The thumb of a hero plane, from 1 to 4; null for any other number.
    HeroMenuItemImageSelectedOverlay* heroButtonFromID(int id) const;
    /// The first of the four heroes' thumbs that is in its selected state; null for none.
    HeroMenuItemImageSelectedOverlay* selectedHeroButton() const;

    void onEnter() override;
    void onExit() override;

private:
    static constexpr int kHeroCount = 4;
    static constexpr int kThumbCount = 6;

    /// From an offset to the background's middle, written for the medium display class.
    Point onBoard(Point offset) const;
    Sprite& addPainting(const std::string& name, Point position, int z);
    void addBackground();
    void addButtons();
    static void setButtonOffsets(MenuItemWithImageAndText& button);
    void addThumbs();
    void addStats();

    void updateHeroButtons();
    void unselectAllHeroes();
    void toggleEquippedHero();
    void closeButtonTouchedDelegate();
    void updateShownHero();
    void updateShownHeroStats();
    void updateEquipButton();

    void heroTouched(int hero);
    void equipHeroTouched();
    void closeButtonTouched();

    ScreenSheets sheets_;
    Weak<FlyingHeroMenuDelegate> delegate_;
    int shownHero_ = 0;

    Ref<Sprite> background_;
    std::array<Ref<HeroMenuItemImageSelectedOverlay>, kThumbCount> heroButtons_;
    std::array<Ref<Sprite>, kHeroCount> heroPictures_;
    std::array<Ref<Sprite>, 3> statBars_;
    Rect fullBarRect_;
    Ref<MenuItemWithImageAndText> equipButton_;
    Ref<LabelBMFont> description_;
};

}  // namespace ombrelast
