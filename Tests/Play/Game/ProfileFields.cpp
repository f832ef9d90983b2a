// The fields of the current player.

#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

// The profile is asked at each read, not when the field is registered, and no level need be
// running, unlike for the fields of the battle.
const Field kPlayer("player", [](Driver&) { return PlayerProfile::sharedInstance().getPlayerName(); });
const Field kToes("toes", [](Driver&) { return PlayerProfile::sharedInstance().getVoodooToesBalance(); });
const Field kAnchors("anchors", [](Driver&) { return PlayerProfile::sharedInstance().getAnchorBalance(); });

}  // namespace
}  // namespace ombrelast
