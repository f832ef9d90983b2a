#pragma once

#include <memory>
#include <string>

#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its centre. Its content size is the picture's before trimming. Opacity and
/// colour do not reach its children.
///
/// A new sprite is empty and draws nothing. The `create` functions answer null, and the `init` functions false, when
/// the picture is missing, which is reported.
class Sprite : public Node {
public:
    static Ref<Sprite> create() { return make<Sprite>(); }
    static Ref<Sprite> create(const std::string& file);
    static Ref<Sprite> createWithSpriteFrameName(const std::string& name);
    static Ref<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    static Ref<Sprite> createWithTexture(Texture* texture);
    static Ref<Sprite> createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    Sprite();

    virtual bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    /// Takes the frame's texture, rectangle and size. Null is ignored.
    virtual void setDisplayFrame(SpriteFrame* frame);
    /// The frame last set; null for an empty sprite.
    SpriteFrame* displayFrame() const { return frame_; }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    /// The part of the texture that is shown, in pixels from its top left.
    const Rect& getTextureRect() const { return rect_; }
    /// Shows another part of the texture, and makes its size the content size. The frame's trim offset stays.
    void setTextureRect(const Rect& rect);
    /// Where the lower left corner of the shown rectangle lies in the node.
    Point getOffsetPosition() const;

    /// Mirrors the picture alone, unlike a negative scale, which takes the children along.
    virtual void setFlipX(bool flip) { flipX_ = flip; }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipY() const { return flipY_; }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    /// Tints one corner; it multiplies the sprite's own colour and opacity. The alpha is straight.
    void setCornerColor(Corner corner, Color4B color);
    /// Moves one corner of the picture.
    void setCornerOffset(Corner corner, Point offset);
    /// What is drawn, in the node's space.
    Quad getQuad() const;

    void draw(Renderer& renderer) override;
    /// The frame's name, or the picture file's.
    std::string debugName() const override;

private:
    struct CornerStyle {
        Color4B color{255, 255, 255, 255};
        Point offset;
    };

    CornerStyle& styleOf(Corner corner);

    Ref<SpriteFrame> frame_;
    Rect rect_;
    Size untrimmedSize_;
    BlendFunc blend_ = kBlendNormal;
    bool flipX_ = false;
    bool flipY_ = false;
    std::unique_ptr<std::array<CornerStyle, 4>> corners_;  // few sprites have any
};

}  // namespace engine
