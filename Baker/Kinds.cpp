#include "Baker/Core/Job.h"

namespace baker {

std::vector<JobKind> allJobKinds() {
    return {
        // Pictures

        // Data

        // Maps

        // Sound
    };
}

}  // namespace baker
