#pragma once

namespace ombrelast {

/// Tells the host's analytics how far the player has come and how many toes they own.
void sendProgressReport();

}  // namespace ombrelast
