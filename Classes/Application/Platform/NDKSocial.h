#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The social network's side of the host. Sharing goes through plain messages, so it has nothing to do
/// but to take its replies along when it goes.
class NDKFacebook : public Object {
public:
    ~NDKFacebook() override;

    void SampleSelector() {}
    void completedLevelPost() {}
    void getOpenFacebookIntent() {}
};

/// Other services of the host, none of which the game calls on. Takes its replies along when it goes.
class NDKThirdParty : public Object {
public:
    ~NDKThirdParty() override;
};

}  // namespace ombrelast
