#pragma once

#include "Hosts/Desktop/Dialogs.h"
#include "Hosts/Desktop/GlWindow.h"

namespace ombrelast {

/// Dialogs as the desktop's own message boxes, over the game's window.
class MessageBoxes : public Dialogs {
public:
    explicit MessageBoxes(GlWindow& window) : window_(window) {}

    void tell(const std::string& title, const std::string& text) override;
    bool prefersOther(const std::string& title, const std::string& text, const std::string& usual,
                      const std::string& other) override;

private:
    GlWindow& window_;
};

}  // namespace ombrelast
