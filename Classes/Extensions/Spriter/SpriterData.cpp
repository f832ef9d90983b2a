/*
 * Looks up the keys of an animation by place and turns the wrapper's blend words into blend
 * functions.
 */
#include "Classes/Extensions/Spriter/SpriterData.h"

namespace ombrelast {

// Both numbers are places in the vectors, not stored ids: with two keys, 0 and 1 are found, and -1
// or 2 gives null. The pointer holds only while the vectors stay unchanged.
const SpriterTimelineKey* SpriterAnimation::findKey(int timeline, int key) const {
    if (timeline < 0 || timeline >= std::ssize(timelines)) return nullptr;
    const std::vector<SpriterTimelineKey>& keys = timelines[timeline].keys;
    return key >= 0 && key < std::ssize(keys) ? &keys[key] : nullptr;
}

void SpriterImage::setBlendTypeFromString(std::string_view word) {
    if (word == "norm") blendType = SpriterBlendingType::Normal;
    if (word == "add") blendType = SpriterBlendingType::Add;
    if (word == "sub") blendType = SpriterBlendingType::Subtract;
}

BlendFunc SpriterImage::blendFunction() const {
    switch (blendType) {
        case SpriterBlendingType::Add: return kBlendAdditive;
        case SpriterBlendingType::Subtract: return kBlendMultiply;
        case SpriterBlendingType::Normal: break;
    }
    return kBlendNormal;
}

}  // namespace ombrelast
