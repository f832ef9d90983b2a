#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPage.h"

namespace ombrelast {

/// The open book of towers and enemies, with its close button and the bookmark that leads back to the index. It shows
/// one page at a time, and its origin is the middle of the spine.
class PiratePediaLayer : public Layer {
public:
    /// Open at the index. Null when its pictures cannot be loaded.
    static Ref<PiratePediaLayer> create();

    PiratePediaPage* getCurrentPage() const { return currentPage_; }
    Sprite* getBackground() const { return background_; }

    /// Builds the page in place of the current one.
    void openPage(PiratePediaPage* page);
    static void playPageSound();

    void indexPressed();
    void enemiesPressed();
    void towersPressed();
    void dismissButtonPressed();

private:
    bool init();
    void fitToWindow();
    void addButtons();

    ScreenSheets sheets_;
    Ref<Sprite> background_;
    Ref<PiratePediaPage> currentPage_;
    Ref<MenuItem> indexTab_;
};

}  // namespace ombrelast
