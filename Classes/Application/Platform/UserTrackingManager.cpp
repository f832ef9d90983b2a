/*
 * Packs four texts into one message for the host's analytics, and keeps a single manager, made on
 * first use, whose public fields callers read and write directly.
 */
#include "Classes/Application/Platform/UserTrackingManager.h"

namespace ombrelast {

void sendAnalytics(const std::string& category, const std::string& action, const std::string& label,
                   const std::string& value) {
    Bridge::shared().send(
        "sendAnalytics",
        Value::dictionary({{"category", category}, {"action", action}, {"label", label}, {"value", value}}));
}

UserTrackingManager& UserTrackingManager::sharedManager() {
    static UserTrackingManager manager;
    return manager;
}

}  // namespace ombrelast
