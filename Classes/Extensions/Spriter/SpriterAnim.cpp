// Loading, the playback clock and the queries. The objects of a frame are kept by SpriterAnimFrames.cpp.

#include "Classes/Extensions/Spriter/SpriterAnim.h"

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/SpriterParser.h"

namespace ombrelast {
namespace {

/// Their screens load them.
constexpr std::string_view kScreenSheets[] = {
    "Assets/Images/Menu/info_hud.plist",
    "Assets/Images/Menu/relic_powers_menu.plist",
    "Assets/Images/Menu/pirate_powers_menu.plist",
    "Assets/Images/Menu/miniVoodooShop.plist",
};

/// In milliseconds: keeps a whole number that has been through seconds from being truncated to the one below.
constexpr double kRoundingSlack = 1e-6;

float fileScaleOf(ResolutionDisplay display) {
    switch (display) {
        case ResolutionDisplay::Small: return 0.25f;
        case ResolutionDisplay::Medium: return 0.5f;
        case ResolutionDisplay::Large: break;
    }
    return 1;
}

}  // namespace

bool SpriterAnim::initWithSCMLXFile(const std::string& path, SpriterNode* parent) {
    ignoreAnchorPointForPosition(true);
    setspriterParent(parent);
    sdScale_ = fileScaleOf(Utils::getResolutionDisplay());
    // Succeeds without load(), which the widget still needs once its data has been read.
    if (path.empty()) return true;
    if (!SpriterParser::create()->parseSCMLX(path, *this)) return false;
    load();
    return true;
}

void SpriterAnim::load() {
    const SpriterBaseType* type = getspriterTypeData();
    if (!type) return;
    // Sheets that the screens load themselves are not leased here.
    if (!type->spritePlist.empty() && std::ranges::count(kScreenSheets, type->spritePlist) == 0) {
        sheet_.add(Utils::getResourcePlistByResolutionDisplay(Utils::configPath(type->spritePlist)));
    }
    setname(type->objID);
}

void SpriterAnim::cleanup() {
    // Tells a startAnimation or advanceKey still on the call stack that it has been overtaken, so
    // that it returns before using the animation cleared below.
    ++playback_;
    loopsLeft_ = 0;
    removeAllSpriterNodes(true);
    pooledNestedNodes_.clear();  // as children they are cleaned up below
    curAnimation_.reset();
    animations_.clear();
    files_.clear();
    imageFiles_.clear();
    extensions_.clear();
    failedExtensions_.clear();
    // Dropped without being called: cleaning up reports no end.
    endCallAction_ = endSelector_ = nullptr;
    endTarget_.reset();
    SpriterNode::cleanup();
}

void SpriterAnim::runAnimation(const std::string& name, int repeats, Callback onEnd) {
    startAnimation(name, repeats, false, std::move(onEnd));
}

void SpriterAnim::runAnimation(const std::string& name, int repeats, float delaySeconds, bool hide, Callback onEnd) {
    // A delayed start does not cancel one that is already waiting; each takes over when its delay
    // has passed.
    runAction(sequence(delay(delaySeconds),
                       call([=, this, onEnd = std::move(onEnd)] { startAnimation(name, repeats, hide, onEnd); })));
}

void SpriterAnim::runAnimation(const std::string& name, int repeats, float delaySeconds, bool hide, Object& target,
                               Callback selector) {
    // Wrapped as an ordinary end callback, so it takes the place of endCallAction_ and leaves
    // endTarget_ and endSelector_ alone. The weak link covers both the delay and the playback.
    runAnimation(name, repeats, delaySeconds, hide, [target = Weak<Object>(&target), selector = std::move(selector)] {
        if (target && selector) selector();
    });
}

void SpriterAnim::startAnimation(const std::string& name, int repeats, bool hideWhenFinished, Callback onEnd) {
    // Stored before starting, because an unknown name ends, and calls it, within the start itself.
    endCallAction_ = std::move(onEnd);
    startAnimation(name, repeats, hideWhenFinished);
}

void SpriterAnim::startAnimation(const std::string& name, int repeats, bool hideWhenFinished, Object& target,
                                 Callback selector) {
    endTarget_ = &target;
    endSelector_ = std::move(selector);
    startAnimation(name, repeats, hideWhenFinished);
}

void SpriterAnim::startAnimation(const std::string& name, int repeats, bool hideWhenFinished) {
    const unsigned playback = ++playback_;
    unscheduleUpdate();
    removeAllSpriterNodes();
    animatedInCode_ = false;
    playbackSpeed_ = 1;
    elapsedTime_ = 0;
    hideWhenFinished_ = hideWhenFinished;
    // Brings back a widget that an earlier playback hid at its end.
    if (hideWhenFinished) setVisible(true);

    const auto found = animations_.find(name);
    // An empty mainline is treated like an unknown name. This keeps curAnimation_ with at least
    // one key, which goToKey needs for its modulo and getCurKeyFrame for its index.
    if (found == animations_.end() || found->second->mainline.empty()) {
        logDebug("SpriterAnim::stopAnimation");
        return stopAnimation();
    }
    curAnimation_ = found->second;
    // kForever is negative, and advanceKey counts down only positive values, so it never runs out.
    loopsLeft_ = !curAnimation_->looping ? 1 : repeats < 1 ? kForever : repeats;
    // Matches by the current animation's name, so curAnimation_ must be set first.
    const SpriterEasing* easing = easingForCurrentAnim();
    currentEasing_ = easing ? std::optional(easing->easingInterpolator) : std::nullopt;
    goToKey(0);

    // Builds the first frame at once, so that animationStarted can already find the objects.
    // Overrides called on the way may start another animation; this call must then neither
    // schedule nor report.
    update(0);
    if (playback != playback_) return;
    scheduleUpdate();
    callAnimStarted();
}

void SpriterAnim::stopAnimation() {
    currentEasing_.reset();
    loopsLeft_ = 0;
    unscheduleUpdate();  // first, since the callbacks may start another animation
    callAnimEnded();
}

// The list of those already told ends the walk when delegates form a ring.
void SpriterAnim::callAnimStarted() {
    std::vector<const SpriterAnim*> told;
    for (SpriterAnim* next = this; next && std::ranges::count(told, next) == 0;
         next = next->getanimationStartedDelegate()) {
        told.push_back(next);
        next->animationStarted();
    }
}

void SpriterAnim::callAnimEnded() {
    animationEnded();
    // Emptied before the call, so the callback can start another animation with a callback of its
    // own without losing it. The target and selector are left for a later end if there is an
    // action.
    if (const Callback action = std::exchange(endCallAction_, nullptr)) return action();
    const Callback selector = std::exchange(endSelector_, nullptr);
    if (std::exchange(endTarget_, nullptr) && selector) selector();
}

void SpriterAnim::update(float dt) {
    elapsedTime_ += dt;
    if (loopsLeft_ == 0 || !curAnimation_) return;
    const int nextStart = getNextKeyFrame()->startsAt;
    // A next start of 0 means the next key is the first again, so the current one lasts until the
    // animation's end. With keys at 0 and 400 and a length of 1000, the first is left after 400 ms
    // and the second after 1000 ms.
    const double due = nextStart != 0 ? nextStart : std::trunc(curAnimation_->duration);
    // Moves on by one key at most per update; after a long dt the following updates catch up.
    if (elapsedMilliseconds() > due && !advanceKey()) return;
    updateFrame();
    if (std::exchange(needsResync_, false)) resync();
}

bool SpriterAnim::advanceKey() {
    const unsigned playback = playback_;
    // A pass is counted when the last key is about to become current. With three keys and two
    // repeats, the second step from key 1 to key 2 brings loopsLeft_ to 0. The step is still
    // completed, so the last key's pose is what remains.
    const bool isLast = nextKeyIndex_ + 1 == curAnimation_->mainline.size();
    if (isLast && loopsLeft_ > 0 && --loopsLeft_ == 0) {
        // Hidden before the callbacks, so that one of them can show the widget again.
        if (hideWhenFinished_) setVisible(false);
        callAnimEnded();
        // A callback has started something else, whose keys and clock must not be touched here.
        if (playback != playback_) return false;
    }

    const int fromTime = getCurKeyFrame()->startsAt;
    goToKey(nextKeyIndex_);
    const int toTime = getCurKeyFrame()->startsAt;
    animationFrameChangedFrom(fromTime, toTime);
    if (playback != playback_) return false;

    const double duration = curAnimation_->duration;
    if (toTime == 0 && elapsedMilliseconds() > duration && playbackSpeed_ != 0) {
        // Takes one length off the clock but keeps the excess, so loops do not drift: 1020 ms into
        // a length of 1000 goes on at 20 ms. The length is in animation time, so at speed 2 it is
        // 0.5 s of elapsedTime_.
        elapsedTime_ -= duration * (0.001 / playbackSpeed_);
    }
    return true;
}

void SpriterAnim::goToKey(std::size_t index) {
    curKeyIndex_ = index;
    nextKeyIndex_ = (index + 1) % curAnimation_->mainline.size();
}

// The speed applies to all the elapsed time, not just to what follows a change: at 1 s, going from
// speed 1 to 2 moves the clock from 1000 to 2000 ms.
double SpriterAnim::elapsedMilliseconds() const {
    return std::trunc(elapsedTime_ * 1000 * playbackSpeed_ + kRoundingSlack);
}

void SpriterAnim::animationFrameChangedFrom(int /*fromTime*/, int /*toTime*/) {
    // An override that skips this leaves the flagged objects in place.
    removeFlagedSpriterNodes();
}

float SpriterAnim::animationDurationLeft() {
    return curAnimation_ ? static_cast<float>(curAnimation_->duration / 1000) : 0;
}

// Climbs from widget to widget. An override ends the climb unless it calls the base.
void SpriterAnim::resync() {
    if (auto* parent = as<SpriterAnim>(getspriterParent())) parent->resync();
}

bool SpriterAnim::isCurrentAnimation(std::string_view name) const {
    return curAnimation_ && !name.empty() && curAnimation_->name == name;
}

const SpriterMainlineKey* SpriterAnim::getCurKeyFrame() const {
    return curAnimation_ ? &curAnimation_->mainline[curKeyIndex_] : nullptr;
}

const SpriterMainlineKey* SpriterAnim::getNextKeyFrame() const {
    return curAnimation_ ? &curAnimation_->mainline[nextKeyIndex_] : nullptr;
}

SpriterNode* SpriterAnim::getObjectWithId(std::string_view id) const {
    for (const auto& [timeline, node] : nodes_) {
        // Skips an unnamed nested widget together with all it holds, unlike getObjectsWithId.
        // Nodes are visited by rising timeline, which decides between equal names.
        if (node->getname().empty()) continue;
        if (node->getname() == id) return node;
        const auto* nested = as<SpriterAnim>(node);
        if (SpriterNode* found = nested ? nested->getObjectWithId(id) : nullptr) return found;
    }
    return nullptr;
}

std::vector<Ref<SpriterNode>> SpriterAnim::getObjectsWithId(std::string_view id) const {
    std::vector<Ref<SpriterNode>> found;
    // Unnamed objects have an empty name, so an empty id would match every one of them.
    if (id.empty()) return found;
    for (const auto& [timeline, node] : nodes_) {
        if (node->getname() == id) found.push_back(node);
        if (const auto* nested = as<SpriterAnim>(node)) {
            std::ranges::move(nested->getObjectsWithId(id), std::back_inserter(found));
        }
    }
    return found;
}

SpriterNode* SpriterAnim::getNodeWithFolder(int folder, int file) const {
    for (const auto& [timeline, node] : nodes_) {
        if (node->getfolder() == folder && node->getfile() == file) return node;
    }
    return nullptr;
}

std::shared_ptr<const SpriterExtension> SpriterAnim::extExistsForFolder(int folder, int file) const {
    for (const auto& extension : extensions_) {
        if (extension->folderID == folder && extension->fileID == file) return extension;
    }
    return nullptr;
}

std::string SpriterAnim::fileNameForFolder(int folder, int file) const {
    if (folder < 0 || folder >= std::ssize(files_) || file < 0 || file >= std::ssize(files_[folder])) return {};
    return files_[folder][file];
}

void SpriterAnim::addEasing(SpriterEasing easing) {
    if (std::ranges::count(easings_, easing.animName, &SpriterEasing::animName) == 0) {
        easings_.push_back(std::move(easing));
    }
}

const SpriterEasing* SpriterAnim::easingForCurrentAnim() const {
    for (const SpriterEasing& easing : easings_) {
        if (isCurrentAnimation(easing.animName)) return &easing;
    }
    return nullptr;
}

}  // namespace ombrelast
