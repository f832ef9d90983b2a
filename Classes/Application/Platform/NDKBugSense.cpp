/*
 * Sends breadcrumbs to the host, either straight from `Utils::bugSense` or by way of the node,
 * which answers a breadcrumb from the host with "performBugSense". Both directions keep the text
 * under the same key.
 */
#include "Classes/Application/Platform/NDKBugSense.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr const char* kReplyGroup = "NDKBugSense";
constexpr const char* kBreadcrumbKey = "BREADCRUMB";

}  // namespace

void Utils::bugSense(const std::string& breadcrumb) {
    Bridge::shared().send("BUGSENSE_LEAVE_BREADCRUMB", Value::dictionary({{kBreadcrumbKey, breadcrumb}}));
}

void NDKBugSense::onEnter() {
    Node::onEnter();
    // The handler holds a bare `this`, so `onExit` has to take it back under the same group name.
    Bridge::shared().addReply(kReplyGroup, "BugSenseLeaveBreadCrum", *this,
                              [this](const Value& reply) { BugSenseLeaveBreadCrum(reply[kBreadcrumbKey].asString()); });
}

void NDKBugSense::onExit() {
    Bridge::shared().removeReplies(kReplyGroup, *this);
    Node::onExit();
}

void NDKBugSense::BugSenseLeaveBreadCrum(const std::string& breadcrumb) {
    Bridge::shared().send("performBugSense", Value::dictionary({{kBreadcrumbKey, breadcrumb}}));
}

}  // namespace ombrelast
