#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/BitmapFont.h"
#include "Engine/Ui/Label.h"

namespace engine {

/// Text in a bitmap font. Each character, spaces too, is a child sprite anchored at its centre and tagged with its
/// index among the text's characters (not bytes); line ends have none. Opacity and colour reach every child.
class LabelBMFont : public Label {
public:
    /// Null, reported, when the font cannot be loaded.
    static Ref<LabelBMFont> create(const std::string& text, const std::string& fontFile, float width = kAutomaticWidth,
                                   TextAlignment alignment = TextAlignment::Left);
    bool initWithString(const std::string& text, const std::string& fontFile, float width = kAutomaticWidth,
                        TextAlignment alignment = TextAlignment::Left);

    const std::string& getFntFile() const { return fontFile_; }
    /// False, with the label unchanged, when the font cannot be loaded.
    bool setFntFile(const std::string& fontFile);

protected:
    void layOut() override;

private:
    bool loadFont(const std::string& fontFile);
    Sprite& characterSprite(std::size_t number);

    std::string fontFile_;
    const BitmapFont* font_ = nullptr;  // fonts are never unloaded
    std::vector<Ref<SpriteFrame>> pages_;
    std::vector<Ref<Sprite>> characters_;
};

}  // namespace engine
