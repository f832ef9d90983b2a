#pragma once

#include <string>

#include "Engine/Scene/Node.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

/// A node that shows UTF-8 text, anchored at its centre. Its content size is that of the text: as wide as the longest
/// line, within which shorter lines are aligned.
class Label : public Node {
public:
    /// As a line width: lines end only at "\n".
    static constexpr float kAutomaticWidth = 0;

    const std::string& getString() const { return text_; }
    /// Lays the text out afresh, also when it is the same.
    virtual void setString(const std::string& text);

    float getWidth() const { return width_; }
    /// Lines longer than this are broken between words. Zero or less is automatic.
    void setWidth(float width);
    TextAlignment getAlignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment);

    std::string debugName() const override { return text_; }

protected:
    Label();

    /// Sets all three and lays out once.
    void setContent(const std::string& text, float width, TextAlignment alignment);
    virtual void layOut() = 0;

private:
    std::string text_;
    float width_ = kAutomaticWidth;
    TextAlignment alignment_ = TextAlignment::Left;
};

}  // namespace engine
