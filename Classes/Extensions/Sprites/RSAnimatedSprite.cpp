/*
 * Finds and loads sprite sheets, and builds named animations from their numbered frames. Creation
 * by plist derives a basename from the file name, loads the sheet into the shared frame cache and
 * shows frame 1. The `addAnimationWithName` forms fill in the sprite's basename and default pace,
 * turn strings and ranges into lists of numbers, and meet in the form that takes such a list. That
 * one looks the frames up by name in the cache, so a sheet must be loaded before animations are
 * made from it.
 */
#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

#include "Classes/Application/Utils.h"

// Sheets and the animation dictionary. Playing is in RSAnimatedSpritePlayback.cpp.

namespace ombrelast {
namespace {

/// The display class's own file comes first: the plain name is the smallest class's sheet, and exists on every device.
std::string resolveSheet(const std::string& plist) {
    FileSystem& files = FileSystem::shared();
    std::string variant = Utils::getResourcePlistByResolutionDisplay(plist);
    if (files.exists(variant)) return variant;
    if (files.exists(plist)) return plist;
    // With neither file there, the name is cut to its basename, "cannon-hd.plist" to "cannon", and
    // the variant of that is answered without a check that it exists.
    return Utils::getResourcePlistByResolutionDisplay(RSAnimatedSprite::getBaseNameFromPlistName(plist));
}

}  // namespace

Ref<RSAnimatedSprite> RSAnimatedSprite::createWithPlist(const std::string& plist) {
    return makeWithPlist<RSAnimatedSprite>(plist);
}

Ref<RSAnimatedSprite> RSAnimatedSprite::createRSAnimatedSpriteWithBasename(const std::string& basename) {
    return makeWithBasename<RSAnimatedSprite>(basename);
}

bool RSAnimatedSprite::initWithPlist(const std::string& plist) {
    const std::string basename = getBaseNameFromPlistName(plist);
    if (basename.empty()) return false;
    // Loading comes before `initWithBasename`, which needs frame 1 in the cache:
    // "towers/cannon-hd.plist" leads to "cannon_01.png". The frames wait in a local because
    // `resetAnimations` empties `frameSet_`.
    SpriteFrames frames = getSpriteFramesWithPlist(plist);
    if (!initWithBasename(basename)) return false;
    frameSet_ = std::move(frames);
    return true;
}

bool RSAnimatedSprite::initWithBasename(const std::string& basename, int indexLength) {
    // An empty basename skips the frame lookup and so cannot fail here.
    if (!basename.empty() && !initWithSpriteFrameName(frameNameWithIndexLength(indexLength, basename, 1))) return false;
    resetAnimations(basename, indexLength);
    return true;
}

bool RSAnimatedSprite::initWithFile(const std::string& file) {
    if (!Sprite::initWithFile(file)) return false;
    // A single picture has no numbered frames, hence no basename and no padding.
    // `initWithImageFile` differs only in restoring the default of two digits.
    resetAnimations({}, 0);
    return true;
}

bool RSAnimatedSprite::initWithImageFile(const std::string& file) {
    if (!initWithFile(file)) return false;
    indexLength_ = kDefaultIndexLength;
    return true;
}

// Brings the sprite back to a blank dictionary with both permissions on, so animations and flags
// have to be set after an init, not before.
void RSAnimatedSprite::resetAnimations(const std::string& basename, int indexLength) {
    basename_ = basename;
    indexLength_ = indexLength;
    frameSet_.clear();
    animations_.clear();
    currentAnimation_.clear();
    allowAnimationChange_ = true;
    updateZOrder_ = true;
}

void RSAnimatedSprite::setZOrder(int z) {
    if (updateZOrder_) Sprite::setZOrder(z);
}

std::string RSAnimatedSprite::frameNameWithIndexLength(int indexLength, const std::string& basename, int number) {
    // The index length is a minimum width: with 2, number 7 gives "_07" and 123 gives "_123"; with
    // 0, number 7 gives "_7".
    return format("%s_%0*d.png", basename.c_str(), indexLength, number);
}

std::string RSAnimatedSprite::getBaseNameFromPlistName(const std::string& plist) {
    std::string name = Utils::lastPathCompoent(plist);
    if (name.empty()) name = plist;
    // The cut is at the first "." or "-", so "cannon-big-hd.plist" also gives "cannon". A name
    // that starts with either gives an empty string, which `initWithPlist` refuses.
    return name.find('.') == std::string::npos ? std::string() : name.substr(0, name.find_first_of(".-"));
}

SpriteFrames RSAnimatedSprite::getSpriteFramesWithPlist(const std::string& text, const std::string& plist) {
    const std::string sheet = resolveSheet(plist);
    const Value listed = loadPropertyList(sheet)["frames"];
    SpriteFrameCache& cache = SpriteFrameCache::shared();
    SpriteFrames frames;
    // An empty listing returns before the cache is asked to load anything.
    if (listed.empty() || !cache.addSpriteFramesWithFile(sheet)) return frames;
    for (const auto& [name, layout] : listed.entries()) {
        // An empty `text` is found in every name, which is how the form without it gets the whole
        // sheet.
        if (name.find(text) != std::string::npos) frames.emplace_back(cache.spriteFrameByName(name));
    }
    return frames;
}

SpriteFrame* RSAnimatedSprite::getFrameWithPlist(const std::string& frameName, const std::string& plist) {
    // The load result is not looked at, and the lookup goes by frame name alone, so a frame cached
    // earlier from another sheet is found too.
    SpriteFrameCache::shared().addSpriteFramesWithFile(resolveSheet(plist));
    return SpriteFrameCache::shared().spriteFrameByName(frameName);
}

int RSAnimatedSprite::countFrameFromPlist(const std::string& plist) {
    // Reads the listing only; no frames are put into the cache.
    return static_cast<int>(loadPropertyList(resolveSheet(plist))["frames"].size());
}

void RSAnimatedSprite::addSpriteFramesFromPlist(const std::string& plist, bool adoptBasename) {
    const SpriteFrames frames = getSpriteFramesWithPlist(plist);
    // Only a sprite that already keeps a frame set has it extended. For one made by basename it
    // stays empty, though the frames are in the cache all the same.
    if (!frameSet_.empty()) frameSet_.insert(frameSet_.end(), frames.begin(), frames.end());
    // Later animations added without a basename take their frames from this sheet; those already
    // stored keep theirs.
    if (adoptBasename) basename_ = getBaseNameFromPlistName(plist);
}

void RSAnimatedSprite::animateWithFromFrame(const std::string& basename, int from, int to, float delay,
                                            const std::string& animationName, const char* nameFormat) {
    SpriteFrames frames;
    // From 1 to 5 takes frames 1 to 4, unlike the ranges of `addAnimationWithName`, which include
    // both ends.
    for (int number = from; number < to; ++number) {
        frames.emplace_back(SpriteFrameCache::shared().spriteFrameByName(format(nameFormat, basename.c_str(), number)));
    }
    AnimationCache::shared().addAnimation(Animation::create(std::move(frames), delay), animationName);
}

Ref<Animate> RSAnimatedSprite::getAnimate(const std::string& name) {
    return animate(AnimationCache::shared().animationByName(name));
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, const std::string& frameString) {
    // The default pace is virtual, so a subclass can set it for every form that leaves the delay
    // out.
    addAnimationWithName(name, basename_, defaultFrameInterval(), frameString);
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, float delay, const std::string& frameString) {
    addAnimationWithName(name, basename_, delay, frameString);
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, const std::string& basename,
                                            const std::string& frameString) {
    addAnimationWithName(name, basename, defaultFrameInterval(), frameString);
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, const std::string& basename, float delay,
                                            const std::string& frameString) {
    if (frameString.empty()) return;
    // One "-" anywhere makes the whole string a range, so ranges and lists cannot be mixed.
    // "01-04" becomes 1 and 4, "4,1,2,3" stays a list, and "7" is a list of one.
    const bool isRange = frameString.find('-') != std::string::npos;
    std::vector<int> numbers;
    for (const std::string& piece : Utils::splitString(frameString, isRange ? '-' : ','))
        numbers.push_back(parseInt(piece));
    if (!isRange) {
        addAnimationWithName(name, basename, delay, numbers);
    } else if (numbers.size() == 2) {
        addAnimationWithName(name, basename, delay, numbers[0], numbers[1]);
    }
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, int from, int to) {
    addAnimationWithName(name, basename_, defaultFrameInterval(), from, to);
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, float delay, int from, int to) {
    addAnimationWithName(name, basename_, delay, from, to);
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, const std::string& basename, float delay, int from,
                                            int to) {
    constexpr int kHighestFrameNumber = 9999;  // keeps a mistyped range from taking for ever
    if (from == 0 && to == 0) return;
    from = std::clamp(from, 0, kHighestFrameNumber);
    to = std::clamp(to, 0, kHighestFrameNumber);
    // Counts one step at a time towards `to`, in either direction: 4 to 1 gives 4, 3, 2, 1, and 3
    // to 3 gives a single frame. Clamping both ends first bounds the list at 10000 numbers.
    std::vector<int> numbers{from};
    while (numbers.back() != to) numbers.push_back(numbers.back() + (to > from ? 1 : -1));
    addAnimationWithName(name, basename, delay, numbers);
}

void RSAnimatedSprite::addAnimationWithName(const std::string& name, const std::string& basename, float delay,
                                            const std::vector<int>& numbers) {
    SpriteFrames frames;
    for (const int number : numbers) {
        // The padding is the sprite's index length at this moment, so `setIndexLength` has to be
        // called before animations are added.
        frames.emplace_back(
            SpriteFrameCache::shared().findSpriteFrame(frameNameWithIndexLength(indexLength_, basename, number)));
    }
    // An animation already stored under this name is replaced.
    setAnimation(Animation::create(std::move(frames), delay), name);
}

void RSAnimatedSprite::addAnimationsWithFrameStringDictionary(const Value& frameStrings) {
    addAnimationsWithFrameStringDictionary(frameStrings, defaultFrameInterval());
}

void RSAnimatedSprite::addAnimationsWithFrameStringDictionary(const Value& frameStrings, float delay) {
    // Each entry goes through the string form with the sprite's current basename, so an empty
    // frame string is passed over.
    for (const auto& [name, frameString] : frameStrings.entries())
        addAnimationWithName(name, delay, frameString.asString());
}

Animation* RSAnimatedSprite::animationForName(const std::string& name) const {
    const auto found = animations_.find(name);
    // The dictionary keeps ownership; a caller who needs the animation after it is removed or
    // replaced must hold a reference.
    return found == animations_.end() ? nullptr : found->second.get();
}

float RSAnimatedSprite::animationDurationForName(const std::string& name) const {
    const Animation* animation = animationForName(name);
    // A missing animation gives 0 instead of an error, so a wait based on it ends at once.
    return animation ? animation->getDuration() : 0;
}

}  // namespace ombrelast
