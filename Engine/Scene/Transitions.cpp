/*
 * Draws a scene change from its progress alone, without stored state.
 */
#include "Engine/Scene/Transitions.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"

namespace engine {

void Transition::draw(Renderer& renderer, Node& outgoing, Node& incoming, float progress) const {
    if (kind == Kind::CrossFade) {
        outgoing.visit(renderer);
        renderer.drawFaded(incoming, static_cast<int>(255 * progress));
        return;
    }
    (progress < 0.5f ? outgoing : incoming).visit(renderer);
    // Full cover at 0.5 hides the swap of scenes; at 0.25 and 0.75 the alpha is 0.5.
    renderer.fillRect({{}, winSize()}, withAlpha(color, 1 - std::abs(2 * progress - 1)));
}

}  // namespace engine
