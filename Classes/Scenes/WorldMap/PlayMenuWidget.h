/*
 * Declares the world map's button bar and the interface through which it reports presses. The bar
 * holds no game logic: a press becomes one call on the delegate, which receives the bar itself and
 * can reach its buttons from there.
 */
#pragma once

#include "Classes/Application/Utils.h"
#include "Classes/Scenes/MysteryBox/MysteryBoxWidget.h"

namespace ombrelast {

class PlayMenuWidget;

class PlayMenuWidgetDelegate {
public:
    virtual ~PlayMenuWidgetDelegate() = default;

    virtual void playMenuWidgetPiratePediaButtonPressed(PlayMenuWidget& bar) = 0;
    virtual void playMenuWidgetUpgradeButtonPressed(PlayMenuWidget& bar) = 0;
    virtual void playMenuWidgetMerchantButtonPressed(PlayMenuWidget& bar) = 0;
    virtual void playMenuWidgetFlyingHeroButtonPressed(PlayMenuWidget& bar) = 0;
    virtual void playMenuWidgetbackButtonPressed(PlayMenuWidget& bar) = 0;
    virtual void playMenuWidgetMysteryBoxButtonPressed(PlayMenuWidget& bar) = 0;
    virtual void playMenuWidgetAchievementsButtonPressed(PlayMenuWidget& bar) = 0;
};

/// The buttons of the world map: a row along the bottom of the window, and the mystery chest at the top left.
class PlayMenuWidget : public Menu {
public:
    // The way to make a bar: the getters below dereference members that are filled only here,
    // through setupButtons.
    static Ref<PlayMenuWidget> createWithDelegate(PlayMenuWidgetDelegate* delegate);

    MenuItem& getTechTreeButton() const { return *techTreeButton_; }
    MenuItem& getHeroButton() const { return *heroButton_; }
    MysteryBoxWidget& getMysteryBoxWidget() const { return *mysteryBoxWidget_; }

    void onEnter() override;
    bool ccTouchBegan(Touch& touch) override;

private:
    using Report = void (PlayMenuWidgetDelegate::*)(PlayMenuWidget&);

    void setupButtons();
    // Wraps a delegate method as a button callback, with the sound to play before it.
    MenuCallback reporting(Report report, const char* sound = "button_click.mp3");
    static void addTextToButton(MenuItem& button, const std::string& text);
    void lockHeroButton();
    void shakeLock();

    ScreenSheets sheets_;
    // Weak, so the bar does not keep its owner alive.
    Weak<PlayMenuWidgetDelegate> delegate_;
    Ref<MenuItem> techTreeButton_;
    Ref<MenuItem> heroButton_;
    Ref<MysteryBoxWidget> mysteryBoxWidget_;
    // Null unless the heroes were locked when the bar was made.
    Ref<Sprite> lock_;
};

}  // namespace ombrelast
