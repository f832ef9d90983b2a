#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class PiratePediaLayer;

/// A double page of the encyclopedia: buttons on the left, and on the right a live preview of the chosen entry with its
/// name and description. Positions given to the helpers are for a device scale of 1.
class PiratePediaPage : public Layer {
public:
    static constexpr Color3B kInkColour{83, 86, 66};

    /// An override calls this first.
    virtual void initWithPiratePediaLayer(PiratePediaLayer& book);

    PiratePediaLayer* getPiratePedia() const { return piratePedia_.get(); }
    Menu& getMenu() const { return *menu_; }
    /// Pulses under the chosen button.
    Sprite& getSelectionSprite() const { return *selectionSprite_; }
    /// The page's title picture; null on a page that has none.
    Sprite* getHeader() const { return header_; }
    /// The button chosen when the page opened; null when nothing could be chosen.
    MenuItem* getDefaultButton() const { return defaultButton_; }
    /// Hidden until an entry is chosen.
    Node& getDetailPage() const { return *detailPage_; }
    Sprite& getDetailImage() const { return *detailImage_; }
    LabelBMFont& getDetailHeader() const { return *detailHeader_; }
    LabelBMFont& getDetailText() const { return *detailText_; }

protected:
    /// The frame, brightened for a button that is held.
    static Ref<Sprite> litPicture(const std::string& frame);
    static LabelBMFont& addInkLabel(Node& parent, const std::string& text, Point position);
    /// Shrinks a text that would be wider than `width`.
    static void setFittedText(LabelBMFont& label, const std::string& text, float width);

    void addHeader(const std::string& frame, Point position);
    /// A button that lights up while it is held. `position` is in points.
    MenuItemSprite& addIconButton(const std::string& frame, Point position, int tag, MenuCallback callback);
    /// A plate on the detail page. Answers its label, which is placed in fractions of the plate.
    LabelBMFont& addStat(const std::string& frame, Point position, Point labelAnchor);

    /// Frames the button and uncovers the detail page.
    void markSelected(const Node& button);
    void showPreview(Node& preview, Point offset);

    Weak<PiratePediaLayer> piratePedia_;
    Ref<Menu> menu_;
    Ref<Sprite> header_;
    Ref<Sprite> selectionSprite_;
    Ref<Node> detailPage_;
    Ref<Sprite> detailImage_;
    Ref<LabelBMFont> detailHeader_;
    Ref<LabelBMFont> detailText_;
    /// The one that is chosen when the page opens.
    Ref<MenuItem> defaultButton_;
};

}  // namespace ombrelast
