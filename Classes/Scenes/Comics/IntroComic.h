#pragma once

#include "Classes/Scenes/Comics/ComicLayer.h"

namespace ombrelast {

/// The scene around the opening comic, shown the first time that a player presses Play.
class IntroComic : public ComicScene {
public:
    bool initWithDelegate(NavigationProtocol* delegate);
    void onEnter() override;
};

}  // namespace ombrelast
