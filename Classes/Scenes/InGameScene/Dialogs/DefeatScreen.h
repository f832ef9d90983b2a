// INCOMPLETE
#pragma once

#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

class DefeatScreen : public Layer {
public:
    static Ref<DefeatScreen> createWithDelegate(DefeatScreenDelegate* delegate);
};

}  // namespace ombrelast
