#pragma once

#include <string>

namespace ombrelast {

/// How the host speaks to the player outside the game's picture. Both calls return when the player has answered.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void tell(const std::string& title, const std::string& text) = 0;
    /// True for `other`; a dialog that is dismissed counts as `usual`.
    virtual bool prefersOther(const std::string& title, const std::string& text, const std::string& usual,
                              const std::string& other) = 0;
};

}  // namespace ombrelast
