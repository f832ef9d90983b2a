// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class MainMenuLayer : public Layer {
public:
    void openOptions();
};

}  // namespace ombrelast
