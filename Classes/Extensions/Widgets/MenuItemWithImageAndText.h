#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A picture button with a caption, which gives way to a second one, in another font, while the button is held.
/// Changing the text, an offset, a rotation or the fitting builds both captions anew.
class MenuItemWithImageAndText : public MenuItemSprite {
public:
    /// From the names of sprite frames.
    static Ref<MenuItemWithImageAndText> createWithImageFile(const std::string& normalFrame,
                                                             const std::string& selectedFrame, const std::string& text,
                                                             const std::string& font, const std::string& selectedFont,
                                                             MenuCallback callback);
    static Ref<MenuItemWithImageAndText> createWithImageFile(const std::string& frame, const std::string& text,
                                                             const std::string& font, const std::string& selectedFont,
                                                             MenuCallback callback) {
        return createWithImageFile(frame, frame, text, font, selectedFont, std::move(callback));
    }
    static Ref<MenuItemWithImageAndText> createWithNormalSprite(Node* normal, Node* selected, const std::string& text,
                                                                const std::string& font,
                                                                const std::string& selectedFont, Value upgrades = {});

    void initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const std::string& text,
                              const std::string& font, const std::string& selectedFont);

    void setText(const std::string& text) { setupLabelsWithText(text); }
    const std::string& getNormalFont() const { return normalFont_; }
    void setNormalFont(const std::string& font) { normalFont_ = font; }
    const std::string& getSelectedFont() const { return selectedFont_; }
    void setSelectedFont(const std::string& font) { selectedFont_ = font; }
    LabelBMFont* getLabel() const { return label_; }
    LabelBMFont* getSelectedLabel() const { return selectedLabel_; }

    /// How far the pressed caption sits above the caption.
    float getLabelPressedOffset() const { return labelPressedOffset_; }
    void setLabelPressedOffset(float offset) { restyle(labelPressedOffset_, offset); }
    /// From the item's centre.
    Point getLabelOffset() const { return labelOffset_; }
    void setLabelOffset(Point offset) { restyle(labelOffset_, offset); }
    Point getSelectedLabelOffset() const { return selectedLabelOffset_; }
    void setSelectedLabelOffset(Point offset) { restyle(selectedLabelOffset_, offset); }
    float getLabelRotation() const { return labelRotation_; }
    void setLabelRotation(float degrees) { restyle(labelRotation_, degrees); }
    float getSelectedLabelRotation() const { return selectedLabelRotation_; }
    void setSelectedLabelRotation(float degrees) { restyle(selectedLabelRotation_, degrees); }
    bool getScaleTextToFit() const { return scaleTextToFit_; }
    void setScaleTextToFit(bool fit) { restyle(scaleTextToFit_, fit); }

    /// An extra label, placed by its maker, that is hidden while the item is held.
    Node* getPulseLabel() const { return pulseLabel_; }
    void setPulseLabel(Node* label) { pulseLabel_ = label; }
    /// The tech-tree entry that the button stands for.
    const Value& getUpgradesDictionary() const { return upgrades_; }
    void setUpgradesDictionary(Value upgrades) { upgrades_ = std::move(upgrades); }

    /// The caption swells and shrinks for ever, each way in `duration`.
    void beginTextPulseAnimationWithScaleIn(float scaleIn, float scaleOut, float duration);

    /// Reaches the captions only.
    void setOpacity(int opacity) override;
    int getOpacity() const override { return label_ ? label_->getOpacity() : MenuItemSprite::getOpacity(); }
    void selected() override;
    void unselected() override;

private:
    template <class T>
    void restyle(T& field, T value) {
        field = value;
        setupLabelsWithText(label_ ? label_->getString() : std::string());
    }
    void setupLabelsWithText(const std::string& text);
    void showPressedCaption(bool pressed);

    std::string normalFont_;
    std::string selectedFont_;
    Ref<LabelBMFont> label_;
    Ref<LabelBMFont> selectedLabel_;
    float labelPressedOffset_ = 0;
    Point labelOffset_;
    Point selectedLabelOffset_;
    float labelRotation_ = 0;
    float selectedLabelRotation_ = 0;
    bool scaleTextToFit_ = true;
    Ref<Node> pulseLabel_;
    Value upgrades_;
};

}  // namespace ombrelast
