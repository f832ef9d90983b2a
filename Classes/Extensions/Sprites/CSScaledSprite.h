#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// A panel of any size, made from one untrimmed frame cut in thirds: the corners keep their size, and the edges and
/// the middle stretch. It is anchored at its centre and sized with `setContentSize`.
class CSScaledSprite : public ColorNode {
public:
    /// Null when the frame is missing.
    static Ref<CSScaledSprite> createSpriteWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrameName(const std::string& frameName);

    SpriteFrame* getSpriteFrame() const { return frame_; }
    /// Columns count from the left and rows from the bottom, 0 to 2. Null for a piece that could not be cut.
    Sprite* getPiece(int column, int row) const { return pieces_[row * 3 + column]; }
    Sprite* getTopLeft() const { return getPiece(0, 2); }
    Sprite* getTop() const { return getPiece(1, 2); }
    Sprite* getTopRight() const { return getPiece(2, 2); }
    Sprite* getLeft() const { return getPiece(0, 1); }
    Sprite* getCentre() const { return getPiece(1, 1); }
    Sprite* getRight() const { return getPiece(2, 1); }
    Sprite* getBottomLeft() const { return getPiece(0, 0); }
    Sprite* getBottom() const { return getPiece(1, 0); }
    Sprite* getBottomRight() const { return getPiece(2, 0); }

    void setContentSize(Size size) override;
    void visit(Renderer& renderer) override;
    std::string debugName() const override { return frame_ ? frame_->getName() : std::string(); }

private:
    void updateSprites();
    void updatePosition();

    Ref<SpriteFrame> frame_;
    std::array<Ref<Sprite>, 9> pieces_;
    bool layoutDirty_ = false;
};

}  // namespace ombrelast
