/*
 * Keeps the text, line width and alignment of a label; each setter goes through `setContent`,
 * which stores all three before the subclass's `layOut` reads them.
 */
#include "Engine/Ui/Label.h"

namespace engine {

Label::Label() {
    Node::setAnchorPoint({0.5f, 0.5f});
    setCascading(true);
}

void Label::setString(const std::string& text) {
    setContent(text, width_, alignment_);
}

void Label::setWidth(float width) {
    setContent(text_, width, alignment_);
}

void Label::setAlignment(TextAlignment alignment) {
    setContent(text_, width_, alignment);
}

void Label::setContent(const std::string& text, float width, TextAlignment alignment) {
    text_ = text;
    width_ = width;
    alignment_ = alignment;
    layOut();
}

}  // namespace engine
