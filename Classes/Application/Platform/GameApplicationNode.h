#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// Books the toes that the host awards for watching an advert. It belongs to no scene and is always running, so that
/// a reward arrives whatever is on screen.
class GameApplicationNode : public Node {
public:
    static GameApplicationNode& sharedInstance();

private:
    GameApplicationNode();
    void processRewardWithAmount(const Value& parameters);
};

}  // namespace ombrelast
