#pragma once

// What follows some tutorial cards: a tooltip points at the control that the card has explained, and for all but the
// turtle cannon the battle stands still until the player has used it. The control's own code carries the guide on.

namespace ombrelast {

class MapScene;

namespace GuidedSteps {

void beginTurtleCannon(MapScene& scene);
void beginRotaCannon(MapScene& scene);
void beginKraken(MapScene& scene);
void beginBarrage(MapScene& scene);
void beginTwister(MapScene& scene);

}  // namespace GuidedSteps
}  // namespace ombrelast
