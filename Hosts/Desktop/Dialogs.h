#pragma once

#include <functional>
#include <string>

namespace ombrelast {

/// How the host speaks to the player apart from the game. Both calls return at once, and the player answers later.
class Dialogs {
public:
    /// True for `other`; a dialog that is dismissed counts as `usual`.
    using Answer = std::function<void(bool other)>;

    virtual ~Dialogs() = default;

    virtual void tell(const std::string& title, const std::string& text) = 0;
    /// `answered` is called once, unless the host ends first.
    virtual void ask(const std::string& title, const std::string& text, const std::string& usual,
                     const std::string& other, Answer answered) = 0;
};

}  // namespace ombrelast
