#pragma once

#include "Classes/Scenes/Comics/ComicLayer.h"

namespace ombrelast {

/// The scene around the closing comic, shown after the last victory.
class OutroComic : public ComicScene {
public:
    bool initWithDelegate(NavigationProtocol* delegate);
    void onEnter() override;
};

}  // namespace ombrelast
