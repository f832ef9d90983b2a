/*
 * The destructors drop a whole reply group by its name, whoever registered the replies.
 */
#include "Classes/Application/Platform/NDKSocial.h"

namespace ombrelast {

NDKFacebook::~NDKFacebook() {
    Bridge::shared().removeReplies("NDKFacebook");
}

NDKThirdParty::~NDKThirdParty() {
    Bridge::shared().removeReplies("NDKThirdParty");
}

}  // namespace ombrelast
