#pragma once

#include <functional>

#include "Engine/Actions/Action.h"

// Eases bend the progress of the action they wrap, and keep its duration. "In" starts gently, "out" ends gently.

namespace engine {

/// `curve` maps progress to progress; its ends are pinned to 0 and 1.
Ref<Action> ease(Action* action, std::function<float(float)> curve);

/// t^rate
Ref<Action> easeIn(Action* action, float rate);
/// t^(1 / rate)
Ref<Action> easeOut(Action* action, float rate);
Ref<Action> easeInOut(Action* action, float rate);

Ref<Action> easeSineIn(Action* action);
Ref<Action> easeSineOut(Action* action);
Ref<Action> easeSineInOut(Action* action);

Ref<Action> easeExponentialIn(Action* action);
Ref<Action> easeExponentialOut(Action* action);
Ref<Action> easeExponentialInOut(Action* action);

Ref<Action> easeBackIn(Action* action);
Ref<Action> easeBackOut(Action* action);
Ref<Action> easeBackInOut(Action* action);

Ref<Action> easeBounceIn(Action* action);
Ref<Action> easeBounceOut(Action* action);
Ref<Action> easeBounceInOut(Action* action);

/// `period` is the length of one swing, as a fraction of the duration.
Ref<Action> easeElasticIn(Action* action, float period = 0.3f);
Ref<Action> easeElasticOut(Action* action, float period = 0.3f);
Ref<Action> easeElasticInOut(Action* action, float period = 0.3f);

}  // namespace engine
