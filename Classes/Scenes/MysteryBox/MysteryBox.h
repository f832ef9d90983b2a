#pragma once

#include "Classes/Scenes/MysteryBox/MysteryBoxChest.h"
#include "Classes/Scenes/MysteryBox/MysteryBoxDelegate.h"
#include "Classes/Scenes/MysteryBox/MysteryBoxWinDef.h"

namespace ombrelast {

/// The world map's lottery. A tap on the chest pays the price in toes and lets a prize fly out; the next tap closes the
/// chest for another try. A player's first box always holds anchors.
class MysteryBox : public CustomDialog {
public:
    static constexpr int kPrice = 500;

    /// `origin` is the button that the dialog grows out of.
    bool initWithDelegate(MysteryBoxDelegate* delegate, Node* origin);
    float animationDurationLeft() const { return kSlideSeconds; }

    void show() override;
    void close() override;

    MysteryBoxChest* getMysteryBoxChest() const { return chest_; }
    MenuItem* getChestButton() const { return chestButton_; }
    const std::vector<Ref<Sprite>>& getIcons() const { return icons_; }
    /// The prize drawn last; none before the first box of this opening.
    const std::optional<MysteryBoxWinDef>& getCurrentPrize() const { return currentPrize_; }

private:
    void addHeader();
    void addOffer();
    void addResultSigns();
    Ref<SpriteBatchNode> addSparkleBatch(int z);

    void boxSelected();
    void buyBox();
    void resetBox();
    void scaleOffer(float seconds, float scale);
    void awardWin();
    void revealIcons();
    void launchIcon(Sprite& icon, float x);

    void createSparkle();
    void addSparkleToNode(Node& icon);
    void addIconSparkle(const Node& icon, bool settled);

    ScreenSheets sheets_;
    Weak<MysteryBoxDelegate> owner_;
    Weak<Node> originNode_;

    Ref<MysteryBoxChest> chest_;
    Ref<MenuItem> chestButton_;
    Ref<Sprite> priceTag_;
    Ref<Sprite> textShadow_;
    Ref<LabelBMFont> textDescription_;
    Ref<Sprite> youWinSprite_;
    Ref<Sprite> tryAgainSprite_;
    std::vector<Ref<Sprite>> icons_;
    std::optional<MysteryBoxWinDef> currentPrize_;
    Ref<SpriteBatchNode> sparkleBatchUnderlay_;
    Ref<SpriteBatchNode> sparkleBatchOverlay_;
};

}  // namespace ombrelast
