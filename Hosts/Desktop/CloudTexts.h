#pragma once

namespace ombrelast {

/// What the host says about the cloud.
struct CloudTexts {
    /// In the game's language.
    static const CloudTexts& current();

    const char* title;
    const char* unavailable;
    const char* conflict;
    const char* local;
    const char* cloud;
};

}  // namespace ombrelast
