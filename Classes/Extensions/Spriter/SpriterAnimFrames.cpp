// The objects of a frame: making them, posing them between two keys, and taking them down.

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/Spriter/Spriter.h"
#include "Classes/Extensions/Spriter/SpriterParser.h"

namespace ombrelast {
namespace {

// Turns the current mainline key of a Spriter animation into live nodes. `updateFrame` walks the
// key's object references, lets `nodeFor` find, reuse or make the node of each timeline, and has
// `pose` set it between this key and the next. `nodes_` holds the live node of a timeline, and
// `pooledNestedNodes_` keeps nested widgets that are hidden but still children. Timelines with
// nothing to move towards are collected in `flaggedTimelines_` until `removeFlagedSpriterNodes`
// retires them. `needsResync_` is raised on changes such as a new nested widget or the loss of a
// sprite with image properties.
constexpr int kDeepestNesting = 8;
/// Under one root. The depth alone is no bound on the work, since every level multiplies it.
constexpr int kMostNestedWidgets = 500;
constexpr double kFullTurn = 360;

/// Only the low byte counts, so a curve that overshoots wraps around.
int opacityByte(double fraction) {
    // 1.1 gives 280, which wraps to 24, and -0.1 gives -25, which the mask turns into 231. The
    // remainder is taken before the cast so that a huge value still fits an int, and a value that
    // is not finite gives 0.
    const double level = std::fmod(std::trunc(fraction * 255), 256);
    return std::isfinite(level) ? static_cast<int>(level) & 0xff : 0;
}

/// A nested widget is placed by its lower left corner, and puts its own objects around the pivot of its place.
void reanchor(SpriterAnim& nested) {
    // The pivot has to be read before the anchor point is cleared. With a pivot of (10, 0), a
    // scale of 2 and no rotation the arm is (20, 0), so a widget at (100, 50) moves to (80, 50)
    // and its pivot stays where it was. The rotation is negated because `pose` stored it negated.
    const Point pivot = nested.getAnchorPointInPoints();
    const Point arm = pivot.scaled({nested.getScaleX(), nested.getScaleY()}).rotated(-toRadians(nested.getRotation()));
    nested.setAnchorPoint({0, 0});
    nested.setPosition(nested.getPosition() - arm);
    nested.setsubSpriteOffset(pivot);
}

// Pooled widgets count as well, since `retire` leaves them among the children. Below a child that
// is no `SpriterAnim` nothing is counted.
int countNested(const Node& widget) {
    int count = 0;
    for (const Ref<Node>& child : widget.getChildren()) {
        if (as<SpriterAnim>(child)) count += 1 + countNested(*child);
    }
    return count;
}

}  // namespace

void SpriterAnim::updateFrame() {
    if (!curAnimation_) return;
    // This copy keeps the animation and its keys alive for the loop, even if a call below makes
    // `curAnimation_` point elsewhere.
    const std::shared_ptr<const SpriterAnimation> animation = curAnimation_;
    // Compared again after `nodeFor`, which can reach a menu's `addMenuItem` and through it the
    // game. If another playback has begun by then, the remaining references belong to the old one
    // and must not add nodes to the new.
    const unsigned playback = playback_;
    const std::vector<SpriterObjectRef>& refs = getCurKeyFrame()->objectRefs;
    const std::vector<SpriterObjectRef>& nextRefs = getNextKeyFrame()->objectRefs;
    const double t = keyProgress();

    for (std::size_t i = 0; i < refs.size(); ++i) {
        const SpriterObjectRef& ref = refs[i];
        const SpriterTimelineKey* key = animation->findKey(ref.timelineId, ref.timelineKey);
        SpriterNode* node = key ? nodeFor(ref, *key) : nullptr;
        if (playback != playback_) return;  // a screen has acted on a new nested widget
        if (!node) continue;
        if (auto* sprite = as<SpriterSprite>(node)) changeImage(*sprite, *key);

        const bool staysOn = i < nextRefs.size() && ref.timelineId >= nextRefs[i].timelineId;
        if (const auto* nextKey = staysOn ? animation->findKey(ref.timelineId, nextRefs[i].timelineKey) : nullptr) {
            pose(*node, ref.ref_zindex, *key, *nextKey, t);
        } else {
            // The node keeps the pose it has. It stays on show until `removeFlagedSpriterNodes` is
            // called.
            flaggedTimelines_.insert(ref.timelineId);
        }
    }
    // Runs after the posing, so that `pose` cannot overwrite in this pass what the image
    // properties set. Flagged sprites are still in `nodes_` and take part.
    for (const auto& [timeline, node] : nodes_) {
        if (auto* sprite = as<SpriterSprite>(node)) sprite->updateSpriterImageProperties();
    }
}

/// 0 at the current key and 1 at the next. From the last key back to the first it stays 0.
double SpriterAnim::keyProgress() const {
    // With keys at 200 and 600 and the clock at 300 the result is 0.25. The test on the span also
    // avoids a division by zero when both keys are the same.
    const double start = getCurKeyFrame()->startsAt;
    const double span = getNextKeyFrame()->startsAt - start;
    return span > 0 ? std::clamp((elapsedMilliseconds() - start) / span, 0.0, 1.0) : 0;
}

// Position, anchor point, scale, opacity and angle all pass through here, so one easing curve
// shapes the whole pose.
double SpriterAnim::interpolate(double from, double to, double t) const {
    return currentEasing_ ? currentEasing_->interpolate(from, to, t) : linearinterpolate(from, to, t);
}

double SpriterAnim::linearinterpolate(double from, double to, double t) {
    return from + (to - from) * t;
}

// A spin of 1 turns towards larger angles, -1 towards smaller ones, and 0 holds the first angle.
// From 350 to 10 with spin 1 the end becomes 370, so a linear t of 0.75 gives 365, which is
// brought back to 5. From 10 to 350 with spin -1 it is the start that becomes 370. Without the
// added turn the object would go the long way round.
double SpriterAnim::angleBetween(const SpriterTimelineKey& from, const SpriterTimelineKey& to, double t) const {
    double start = from.rotation;
    double end = from.spin == 0 ? start : to.rotation;
    if (from.spin == 1 && end < start) end += kFullTurn;
    if (from.spin == -1 && end > start) start += kFullTurn;
    const double angle = interpolate(start, end, t);
    return angle > kFullTurn ? angle - kFullTurn : angle < 0 ? angle + kFullTurn : angle;
}

void SpriterAnim::pose(SpriterNode& node, int z, const SpriterTimelineKey& from, const SpriterTimelineKey& to,
                       double t) const {
    const auto between = [&](Point a, Point b) { return Point(interpolate(a.x, b.x, t), interpolate(a.y, b.y, t)); };
    if (!node.getcustomVisibility()) node.setVisible(true);
    // `giveImageProperties` matches a sprite by these two values, so they must be set before it
    // can find anything for a new sprite.
    node.setfolder(from.folder);
    node.setfile(from.file);
    // At an `sdScale_` of 0.5 and an offset of (8, 8), a key position of (100, 40) becomes (58,
    // 28). The offset is already in points and is not scaled.
    node.setPosition(between(from.position, to.position) * sdScale_ + subSpriteOffset_);
    node.setAnchorPoint(between(from.anchorPoint, to.anchorPoint));
    const Point scale = between({from.scaleX, from.scaleY}, {to.scaleX, to.scaleY});
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
    node.setOpacity(opacityByte(interpolate(from.opacity, to.opacity, t)));
    node.setRotation(static_cast<float>(-angleBetween(from, to, t)));
    node.setZOrder(z);
    if (const SpriterExtension* extension = node.getspriterExtensionData()) {
        // The size has to be in place before `reanchor`, because the pivot in points depends on
        // it. Plain images get theirs once, in `addImage`.
        node.setContentSize(Size(extension->width, extension->height) * sdScale_);
        // Position and anchor point were set afresh above, so the shift made here does not add up
        // from frame to frame.
        if (auto* nested = as<SpriterAnim>(&node)) reanchor(*nested);
    }
}

/// Null for a nested widget that cannot be made.
SpriterNode* SpriterAnim::nodeFor(const SpriterObjectRef& ref, const SpriterTimelineKey& key) {
    const std::shared_ptr<const SpriterExtension> extension = extExistsForFolder(key.folder, key.file);
    if (const auto live = nodes_.find(ref.timelineId); live != nodes_.end()) {
        // Extensions are compared by address. Two plain images both have null here, so a timeline
        // that goes from one image to another keeps its sprite and `changeImage` swaps the
        // picture. A change between image and widget, or between two widgets, retires the old node
        // first.
        if (live->second->getspriterExtensionData() == extension.get()) return live->second;
        retire(ref.timelineId, true);
    }
    if (!extension) return addImage(ref, key);
    SpriterNode* pooled = reuseNested(ref, key, *extension);
    return pooled ? pooled : addNested(ref, key, extension);
}

// Posing between a key and itself at 0 puts the node exactly on that key. A timeline without a
// next key relies on this, because `updateFrame` does not pose it.
void SpriterAnim::enlist(SpriterNode& node, const SpriterObjectRef& ref, const SpriterTimelineKey& key) {
    nodes_[ref.timelineId] = &node;
    node.settimelineID(key.timelineID);
    node.setspriterParent(this);
    node.setInheritedOpacity(shownOpacity());
    pose(node, ref.ref_zindex, key, key, 0);
}

SpriterNode* SpriterAnim::addImage(const SpriterObjectRef& ref, const SpriterTimelineKey& key) {
    const Ref<SpriterSprite> sprite = makeWithInit<SpriterSprite>();
    // The order matters: `enlist` sets the folder and file that `giveImageProperties` looks for,
    // and `showImage` then needs those properties to know of a replacement image.
    enlist(*sprite, ref, key);
    if (giveImageProperties(*sprite)) needsResync_ = true;
    showImage(*sprite, fileNameForFolder(key.folder, key.file));
    const auto file = std::ranges::find_if(
        imageFiles_, [&](const SpriterFile& each) { return each.folderID == key.folder && each.fileID == key.file; });
    // Set after the display frame, so that the size from the Spriter file, scaled, is the one that
    // stays.
    if (file != imageFiles_.end()) sprite->setContentSize(Size(file->width, file->height) * sdScale_);
    addChild(sprite);
    return sprite;
}

/// False when the wrapper says nothing of the sprite's image.
bool SpriterAnim::giveImageProperties(SpriterSprite& sprite) const {
    bool given = false;
    // The search does not stop at a match, so of two entries for the same image the later one
    // counts.
    for (const auto& image : imageProperties_) {
        if (image->imageFolder != sprite.getfolder() || image->imageFile != sprite.getfile()) continue;
        sprite.setimageProperty(image);
        given = true;
    }
    return given;
}

void SpriterAnim::showImage(SpriterSprite& sprite, const std::string& frameName) const {
    const SpriterImage* image = sprite.getimageProperty();
    const std::string shown = image && image->replacementImageFile != kNoSpriterImage
                                  ? fileNameForFolder(image->replacementImageFolder, image->replacementImageFile)
                                  : frameName;
    // The name kept is that of the timeline's own image, even while a replacement is shown.
    // `changeImage` compares against it and so notices when the timeline moves on.
    sprite.setdisplayFrameName(frameName);
    sprite.setDisplayFrame(shown.empty() ? nullptr : SpriteFrameCache::shared().spriteFrameByName(shown));
}

/// The sprite keeps its size, and the properties of the image that it showed until now.
void SpriterAnim::changeImage(SpriterSprite& sprite, const SpriterTimelineKey& key) const {
    const std::string frameName = fileNameForFolder(key.folder, key.file);
    const std::string& current = sprite.getdisplayFrameName();
    if (frameName.empty() || current.empty() || frameName == current) return;
    showImage(sprite, frameName);
    // `updateFrame` calls this before `pose` stores the new folder and file, so the match is still
    // made with the old ones.
    giveImageProperties(sprite);
}

SpriterNode* SpriterAnim::reuseNested(const SpriterObjectRef& ref, const SpriterTimelineKey& key,
                                      const SpriterExtension& extension) {
    // A pooled widget is still a child and already known to its menu, so it needs neither
    // `addChild` nor `addMenuItem`. `pose` makes it visible again unless the game looks after its
    // visibility.
    const auto pooled = std::ranges::find(pooledNestedNodes_, &extension, &SpriterNode::getspriterExtensionData);
    if (pooled == pooledNestedNodes_.end()) return nullptr;
    SpriterNode* node = *pooled;
    enlist(*node, ref, key);
    // The node pointer was taken out beforehand, since the iterator is no longer valid after this.
    pooledNestedNodes_.erase(pooled);
    return node;
}

SpriterNode* SpriterAnim::addNested(const SpriterObjectRef& ref, const SpriterTimelineKey& key,
                                    const std::shared_ptr<const SpriterExtension>& extension) {
    // A failure is remembered for the extension, so that a widget that cannot be made is not
    // parsed and reported again on every frame.
    if (failedExtensions_.contains(extension.get())) return nullptr;
    const Ref<SpriterAnim> nested = mayNest(*extension) ? SpriterParser::create()->createSpriterFromSCMLX(
                                                              Utils::configPath(extension->scmlxPath), this)
                                                        : nullptr;
    if (!nested) {
        failedExtensions_.insert(extension.get());
        return nullptr;
    }
    nested->load();
    nested->setisExtendedNode(true);
    // Needed before `enlist`, because `pose` reads the widget's size from it and decides by it
    // whether to call `reanchor`.
    nested->setspriterExtensionData(extension);
    if (!extension->objID.empty()) nested->setname(extension->objID);
    enlist(*nested, ref, key);
    addChild(nested);
    // By now the widget has its parent, its inherited opacity and the offset for its own objects,
    // and it counts as a child in `countNested`. Objects that the animation makes depend on all of
    // these.
    nested->runAnimation(nested->getspriterTypeData()->defaultAnimation);
    needsResync_ = true;

    // The menu is told last, when the item is placed and running, because an override of
    // `addMenuItem` may act on it at once.
    auto* item = as<SpriterAnimMenuItem>(nested);
    if (SpriterAnimMenu* menu = item ? currentMenu() : nullptr) menu->addMenuItem(*item);
    return nested;
}

// Climbs from this widget to the root, counting this one as 1. A chain of 8 may still take another
// widget, a chain of 9 may not. An extension with the same path anywhere on the way means that the
// file contains itself. The total is checked at the root alone: with 499 nested widgets one more
// is allowed, with 500 none.
bool SpriterAnim::mayNest(const SpriterExtension& extension) const {
    int depth = 0;
    for (const SpriterNode* node = this; node; node = node->getspriterParent()) {
        const SpriterExtension* own = node->getspriterExtensionData();
        if (++depth > kDeepestNesting || (own && own->scmlxPath == extension.scmlxPath)) {
            reportProblem("The Spriter file %s is nested in itself, or too deeply", extension.scmlxPath.c_str());
            return false;
        }
        if (!node->getspriterParent() && countNested(*node) >= kMostNestedWidgets) {
            reportProblem("The Spriter file %s is one nested widget too many", extension.scmlxPath.c_str());
            return false;
        }
    }
    return true;
}

void SpriterAnim::retire(int timeline, bool keepNested) {
    // The entry leaves `nodes_` before the child is removed, so nothing that runs during the
    // removal finds the node there. An unknown timeline does nothing.
    const auto entry = nodes_.extract(timeline);
    if (!entry) return;
    SpriterNode& node = *entry.mapped();
    if (keepNested && node.getspriterExtensionData()) {
        if (!node.getcustomVisibility()) node.setVisible(false);
        pooledNestedNodes_.emplace_back(&node);
    } else {
        if (node.getimageProperty()) needsResync_ = true;
        removeChild(&node);
    }
}

void SpriterAnim::removeFlagedSpriterNodes() {
    // The set is emptied before the walk, so a timeline flagged meanwhile waits for the next call
    // and does not disturb the loop.
    for (const int timeline : std::exchange(flaggedTimelines_, {})) {
        // An object that leaves in the middle of an animation goes, whoever looks after its visibility.
        if (const auto entry = nodes_.find(timeline); entry != nodes_.end()) entry->second->setVisible(false);
        retire(timeline, true);
    }
}

void SpriterAnim::removeAllSpriterNodes(bool all) {
    flaggedTimelines_.clear();
    while (!nodes_.empty()) {
        // Starts from the beginning each time, since `retire` takes the entry out of the map. That
        // is also what ends the loop.
        const auto& [timeline, node] = *nodes_.begin();
        if (all || !node->getspriterExtensionData()) needsResync_ = true;
        retire(timeline, !all);
    }
}

void SpriterAnim::applyOpacity() {
    // Pooled widgets are not reached here. They get the current value from `enlist` when they
    // return.
    for (const auto& [timeline, node] : nodes_) node->setInheritedOpacity(shownOpacity());
}

}  // namespace ombrelast
