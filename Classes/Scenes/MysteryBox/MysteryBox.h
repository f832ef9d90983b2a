// INCOMPLETE
#pragma once

#include "Classes/Scenes/MysteryBox/MysteryBoxDelegate.h"

namespace ombrelast {

class MysteryBox : public CustomDialog {
public:
    bool initWithDelegate(MysteryBoxDelegate* delegate, Node* origin);
};

}  // namespace ombrelast
