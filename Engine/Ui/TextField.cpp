/*
 * Keeps a typed text and the label that shows it in step, and asks the delegate before the
 * keyboard opens, closes or changes the text. Typing and deleting both end in setString(), the one
 * place that writes the text, which itself asks nobody.
 */
#include "Engine/Ui/TextField.h"

#include "Engine/Core/Text.h"
#include "Engine/Ui/LabelBMFont.h"
#include "Engine/Ui/LabelTTF.h"

namespace engine {

Ref<TextField> TextField::create(const std::string& fontFile, float fontSize) {
    const Ref<Label> label = fontFile.ends_with(".fnt") ? Ref<Label>(LabelBMFont::create("", fontFile))
                                                        : Ref<Label>(LabelTTF::create("", fontFile, fontSize));
    return label ? make<TextField>(*label) : nullptr;
}

TextField::TextField(Label& label) : label_(&label) {
    Node::setAnchorPoint({0.5f, 0.5f});
    setCascading(true);
    label.setAnchorPoint({0, 0});
    Node::addChild(&label, 0, kNoTag);
}

void TextField::setString(const std::string& text) {
    text_ = text;
    label_->setString(text_);
    setContentSize(label_->getContentSize());
}

bool TextField::isAttached() const {
    return Keyboard::shared().getDelegate() == this;
}

bool TextField::attachWithIME() {
    // The delegate is asked only when the state would change; attaching an attached field succeeds
    // without a question.
    if (!isAttached() && delegate_ && delegate_->onTextFieldAttachWithIME(*this)) return false;
    Keyboard::shared().attach(this);
    return true;
}

bool TextField::detachWithIME() {
    if (isAttached() && delegate_ && delegate_->onTextFieldDetachWithIME(*this)) return false;
    Keyboard::shared().detach(this);
    return true;
}

void TextField::insertText(std::string_view text) {
    const auto takes = [this](const std::string& piece) {
        return !delegate_ || !delegate_->onTextFieldInsertText(*this, piece);
    };
    const std::size_t lineEnd = text.find('\n');
    // From "ab\ncd" the field takes "ab", then treats the line end as a request to close; "cd" is
    // not used.
    if (const std::string typed(text.substr(0, lineEnd)); !typed.empty() && takes(typed)) setString(text_ + typed);
    if (lineEnd != std::string_view::npos && takes("\n")) detachWithIME();
}

void TextField::deleteBackward() {
    // Decoded first, so that a character of several bytes goes as a whole.
    std::u32string characters = decodeUtf8(text_);
    if (characters.empty()) return;
    const std::string last = encodeUtf8(characters.substr(characters.size() - 1));
    if (delegate_ && delegate_->onTextFieldDeleteBackward(*this, last)) return;
    characters.pop_back();
    setString(encodeUtf8(characters));
}

void TextField::onExit() {
    // Goes straight to the keyboard, because a delegate could refuse detachWithIME().
    Keyboard::shared().detach(this);
    Node::onExit();
}

}  // namespace engine
