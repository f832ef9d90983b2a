// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

class VoodooMerchantScene : public Scene {
public:
    bool initWithDelegate(NavigationProtocol* delegate);
};

}  // namespace ombrelast
