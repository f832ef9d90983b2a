#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// While on stage, passes the host's own breadcrumbs on to its crash reports.
class NDKBugSense : public Node {
public:
    void onEnter() override;
    void onExit() override;

    void BugSenseLeaveBreadCrum(const std::string& breadcrumb);
};

}  // namespace ombrelast
