/*
 * Renders a label's whole text into one texture through SDL_ttf. `create` opens the font and adds
 * the picture sprite before `setContent`, because `layOut` needs both. Each layout builds a new
 * texture and hands it a function that can render the same text again.
 */
#include "Engine/Ui/LabelTTF.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"

namespace engine {

/// An open font at one size, shared with the label's texture, which renders its text again after a lost context.
class LabelTTF::Face {
public:
    Face(const std::string& path, float size) {
        constexpr float kLargestSize = 512;
        if (TTF_WasInit() || TTF_Init() == 0) {
            // The clamp comes before the cast, which drops the fraction: 24.7 opens at 24, and 0
            // at 1. If the library does not start, `font_` stays null and `isOpen` is false.
            font_.reset(TTF_OpenFont(path.c_str(), static_cast<int>(std::clamp(size, 1.0f, kLargestSize))));
        }
    }

    bool isOpen() const { return font_ != nullptr; }

    /// Premultiplied white; nothing for a text without width.
    std::optional<Image> render(const std::string& text, float width, TextAlignment alignment) const {
        // Indexed by `TextAlignment`, so the order must match its values.
        constexpr int kAlignments[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(font_.get(), kAlignments[static_cast<int>(alignment)]);
        // A negative width becomes 0, at which SDL_ttf breaks only at line ends.
        const auto wrap = static_cast<Uint32>(std::clamp<float>(width, 0, Image::kMaxSide));
        std::optional<Image> image =
            Image::adopt(TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), {255, 255, 255, 255}, wrap));
        if (image) image->premultiply();
        return image;
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font_{nullptr, TTF_CloseFont};
};

Ref<LabelTTF> LabelTTF::create(const std::string& text, const std::string& fontFile, float fontSize, float width,
                               TextAlignment alignment) {
    const std::optional<std::string> path = FileSystem::shared().require(fontFile);
    if (!path) return nullptr;
    Ref<LabelTTF> label = make<LabelTTF>();
    label->face_ = std::make_shared<Face>(*path, fontSize);
    if (!label->face_->isOpen()) {
        reportProblem("Damaged font: %s", path->c_str());
        return nullptr;
    }
    label->picture_ = Sprite::create();
    label->picture_->setAnchorPoint({0, 0});
    label->addChild(label->picture_);
    label->setContent(text, width, alignment);
    return label;
}

void LabelTTF::layOut() {
    if (!face_) return;
    // Captured by value, with a share in the face, so the function still works after the label has
    // changed or gone.
    const Texture::Source source = [face = face_, text = getString(), width = getWidth(), alignment = getAlignment()] {
        return face->render(text, width, alignment);
    };
    const std::optional<Image> image = source();
    const Size size = image ? Size(image->width, image->height) : Size();
    picture_->initWithTexture(make<Texture>(size, source), Rect({}, size));
    setContentSize(size);
}

}  // namespace engine
