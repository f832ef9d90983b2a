#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Widgets/CustomDialog.h"
#include "Classes/Extensions/Widgets/DimLayer.h"

namespace ombrelast {

/// A notice or a question from the host, drawn like the game's own dialogs: a panel with a title, a text and one or
/// two buttons, over a veil that darkens the scene. It lies above all that the game shows and takes every touch while
/// it is up, whatever the scene.
class HostDialog : public CustomDialog {
public:
    /// Before any of the game's own, the not-enough-toes popup's included.
    static constexpr int kTouchPriority = -1528;
    static constexpr int kZOrder = 2'000'000'000;

    /// The first of the `buttons` is the one that Enter and Escape press. `pressed` hears which was pressed, once.
    /// Null when the panel's pictures or fonts are missing.
    static Ref<HostDialog> create(const std::string& title, const std::string& text,
                                  const std::vector<std::string>& buttons, std::function<void(int button)> pressed);

    /// Puts the veil and the dialog over the scene, and slides the dialog in, or puts it in its place at once.
    void showOn(Scene& scene, bool slide = true);
    /// Presses the first button.
    void dismiss() { press(0); }
    /// Takes the dialog and its veil away at once, and tells nobody.
    void forget();

    void onEnter() override;

private:
    bool initWithTexts(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);
    void addButtons(const std::vector<std::string>& captions);
    /// Puts the title below the ornaments of the panel's rim, and the text between it and the buttons, shrinking
    /// what is too long for its place.
    void placeTexts();
    void press(int button);

    ScreenSheets sheets_;
    Ref<DimLayer> veil_;
    std::function<void(int)> pressed_;
};

}  // namespace ombrelast
