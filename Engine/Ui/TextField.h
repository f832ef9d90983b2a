#pragma once

#include <string>

#include "Engine/Input/Keyboard.h"
#include "Engine/Ui/Label.h"

namespace engine {

class TextField;

/// Implemented by an `Object` that watches a text field. Answering true stops the field from doing what it announces.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool onTextFieldAttachWithIME(TextField& /*field*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField& /*field*/) { return false; }
    /// A line end comes by itself, as "\n"; a field that takes it closes the keyboard and keeps its text.
    virtual bool onTextFieldInsertText(TextField& /*field*/, const std::string& /*text*/) { return false; }
    /// `text` is the last character, which may be several bytes long.
    virtual bool onTextFieldDeleteBackward(TextField& /*field*/, const std::string& /*text*/) { return false; }
};

/// One line of text that the player types. It lets go of the keyboard when it leaves the stage.
class TextField : public Node, public KeyboardDelegate {
public:
    /// An empty field. The font is a bitmap font (".fnt"), which has its own size, or a TrueType one. Null, reported,
    /// when it cannot be loaded.
    static Ref<TextField> create(const std::string& fontFile, float fontSize);
    explicit TextField(Label& label);

    TextFieldDelegate* getDelegate() const { return delegate_; }
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    const std::string& getString() const { return text_; }
    void setString(const std::string& text);

    /// Open and close the keyboard. False when the delegate forbids it.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onExit() override;

private:
    std::string text_;
    Ref<Label> label_;
    Weak<TextFieldDelegate> delegate_;
};

}  // namespace engine
