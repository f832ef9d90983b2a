// INCOMPLETE
#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

class MiniVoodooShop : public SpriterAnimMenu {
public:
    bool initWithDelegate(MiniVoodooShopDelegate* owner, NavigationProtocol* navigator);
};

}  // namespace ombrelast
