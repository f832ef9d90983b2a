/*
 * Shows text as one sprite per character. A font is loaded first, then `setContent` or
 * `setFntFile` calls `layOut`, which asks `TextLayout` for places and matches the sprites to them.
 * Sprites are reused from one layout to the next, so a scale, rotation or tint given to a single
 * one lasts only until then.
 */
#include "Engine/Ui/LabelBMFont.h"

#include "Engine/Render/TextureCache.h"
#include "Engine/Ui/TextLayout.h"

namespace engine {

Ref<LabelBMFont> LabelBMFont::create(const std::string& text, const std::string& fontFile, float width,
                                     TextAlignment alignment) {
    Ref<LabelBMFont> label = make<LabelBMFont>();
    return label->initWithString(text, fontFile, width, alignment) ? label : nullptr;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fontFile, float width,
                                 TextAlignment alignment) {
    if (!loadFont(fontFile)) return false;
    setContent(text, width, alignment);
    return true;
}

bool LabelBMFont::setFntFile(const std::string& fontFile) {
    if (!loadFont(fontFile)) return false;
    layOut();
    return true;
}

bool LabelBMFont::loadFont(const std::string& fontFile) {
    const BitmapFont* font = BitmapFont::load(fontFile);
    if (!font) return false;
    std::vector<Ref<SpriteFrame>> pages;
    for (const std::string& path : font->getPages()) {
        Texture* texture = TextureCache::shared().addImage(path);
        if (!texture) return false;
        pages.push_back(SpriteFrame::createWithTexture(texture, texture->getRect()));
    }
    // Nothing is stored until each page has its texture, so a failure leaves the former font,
    // pages and name together.
    fontFile_ = fontFile;
    font_ = font;
    pages_ = std::move(pages);
    return true;
}

void LabelBMFont::layOut() {
    // Without a font the text is only kept; `setFntFile` lays it out later.
    if (!font_) return;
    const TextLayout layout(getString(), *font_, getWidth(), getAlignment());
    for (; characters_.size() > layout.characters.size(); characters_.pop_back()) {
        characters_.back()->removeFromParent();
    }
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        const auto& [index, glyph, center] = layout.characters[i];
        Sprite& sprite = characterSprite(i);
        sprite.setTag(index);
        sprite.setDisplayFrame(pages_[glyph->page]);
        // Set after the frame, which covers the whole page, to narrow the sprite to its glyph.
        sprite.setTextureRect(glyph->rect);
        sprite.setPosition(center);
    }
    setContentSize(layout.size);
}

/// A new sprite, or an earlier one with whatever was done to it undone.
Sprite& LabelBMFont::characterSprite(std::size_t number) {
    // `layOut` asks in rising order, so `number` is at most the current count and one push is
    // enough.
    if (number == characters_.size()) characters_.push_back(Sprite::create());
    Sprite& sprite = *characters_[number];
    if (!sprite.getParent()) addChild(&sprite);
    sprite.setScale(1);
    sprite.setRotation(0);
    sprite.setColor(getColor());
    sprite.setOpacity(getOpacity());
    return sprite;
}

}  // namespace engine
