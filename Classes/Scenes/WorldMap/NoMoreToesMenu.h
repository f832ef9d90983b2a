// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

// Its base becomes SpriterAnimMenu.
class NoMoreToesMenu : public Layer {
public:
    bool initWithDelegate(NoMoreToesMenuDelegate* delegate);
    void show();
};

}  // namespace ombrelast
