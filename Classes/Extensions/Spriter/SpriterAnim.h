#pragma once

#include <functional>
#include <map>
#include <set>

#include "Classes/Extensions/Spriter/SpriterNode.h"

namespace ombrelast {

class SpriterSprite;

/// Plays the animations of one Spriter file, one at a time. Each object of the current key is a child: a picture, or a
/// nested widget with files of its own. Nothing is shown, and no object can be found, until an animation is started.
///
/// A nested widget's position is its lower left corner. It is kept, hidden, while an animation does not use it, so
/// links to it stay good until this node's `cleanup`.
class SpriterAnim : public SpriterNode {
public:
    using Callback = std::function<void()>;
    using Animations = std::map<std::string, std::shared_ptr<const SpriterAnimation>>;
    using Extensions = std::vector<std::shared_ptr<SpriterExtension>>;
    using ImageProperties = std::vector<std::shared_ptr<SpriterImage>>;
    /// Frame names by folder id and file id.
    using Files = std::vector<std::vector<std::string>>;
    /// By timeline.
    using Nodes = std::map<int, Ref<SpriterNode>>;

    static constexpr int kForever = -1;

    bool init() override { return initWithSCMLXFile({}); }
    /// Reads the wrapper file and loads. False, reported, when it or its animation file is unusable. With an empty
    /// path the widget waits to be filled by a `SpriterParser`.
    virtual bool initWithSCMLXFile(const std::string& path, SpriterNode* parent = nullptr);
    /// Takes up what has been read: the sprite sheet, which is held while the widget lives, and the settings.
    virtual void load();
    void cleanup() override;

    // Playback. A count below 1 is for ever, but an animation that does not loop always plays once. The last pass ends
    // at the start of the last key. An unknown name shows nothing and ends at once. Each callback is called once.

    /// For ever. A callback given earlier stays.
    void runAnimation(const std::string& name) { startAnimation(name, kForever, false); }
    /// Replaces any earlier callback.
    void runAnimation(const std::string& name, int repeats, Callback onEnd = {});
    void runAnimation(const std::string& name, int repeats, float delaySeconds, bool hide, Callback onEnd = {});
    /// After the delay; the selector becomes the end callback, called only while its target lives.
    void runAnimation(const std::string& name, int repeats, float delaySeconds, bool hide, Object& target,
                      Callback selector);
    void startAnimation(const std::string& name, int repeats, bool hideWhenFinished);
    void startAnimation(const std::string& name, int repeats, bool hideWhenFinished, Callback onEnd);
    /// The selector is called only while its target lives, and only at an end that has no other callback.
    void startAnimation(const std::string& name, int repeats, bool hideWhenFinished, Object& target, Callback selector);
    /// Keeps the pose, and reports the end.
    void stopAnimation();
    void update(float dt) override;
    /// Brings the objects to where the keys and the clock put them.
    virtual void updateFrame();

    // For screens to override.

    /// The first frame has been built.
    virtual void animationStarted() {}
    virtual void animationEnded() {}
    /// The start times of the old and the new key. An override calls the base.
    virtual void animationFrameChangedFrom(int fromTime, int toTime);
    /// The animation's whole length in seconds, however much of it has been played.
    virtual float animationDurationLeft();
    /// Objects have come or gone, here or in a nested widget: what was found by id should be found again.
    virtual void resync();

    /// Searches named nested widgets too, depth first. Null when there is none.
    SpriterNode* getObjectWithId(std::string_view id) const;
    /// Null also when the object is of another kind: `getObjectWithId<SpriterAnimBMFontLabel>("heading")`.
    template <class T>
    T* getObjectWithId(std::string_view id) const {
        return as<T>(getObjectWithId(id));
    }
    /// Searches every nested widget.
    std::vector<Ref<SpriterNode>> getObjectsWithId(std::string_view id) const;
    SpriterNode* getNodeWithFolder(int folder, int file) const;
    std::shared_ptr<const SpriterExtension> extExistsForFolder(int folder, int file) const;
    /// Empty when there is no such image.
    std::string fileNameForFolder(int folder, int file) const;
    const Nodes& getSpriterNodes() const { return nodes_; }

    /// Without `all`, nested widgets are kept for reuse.
    void removeAllSpriterNodes(bool all = false);
    void removeFlagedSpriterNodes();

    /// The animation last started, or null.
    const SpriterAnimation* getcurAnimation() const { return curAnimation_.get(); }
    bool isCurrentAnimation(std::string_view name) const;
    const SpriterMainlineKey* getCurKeyFrame() const;
    const SpriterMainlineKey* getNextKeyFrame() const;
    /// Every start sets it back to 1.
    double getplaybackSpeed() const { return playbackSpeed_; }
    void setplaybackSpeed(double speed) { playbackSpeed_ = speed; }
    /// From the file's lengths to the node's: 0.25, 0.5 or 1 by display class.
    float getsdScale() const { return sdScale_; }
    void setsdScale(float scale) { sdScale_ = scale; }
    /// Where the file's origin lies in this node.
    Point getsubSpriteOffset() const { return subSpriteOffset_; }
    void setsubSpriteOffset(Point offset) { subSpriteOffset_ = offset; }
    /// Set while the game moves the widget in or out; every start clears it.
    bool getanimatedInCode() const { return animatedInCode_; }
    void setanimatedInCode(bool animated) { animatedInCode_ = animated; }
    /// Free for screens to use.
    int getcustomTag() const { return customTag_; }
    void setcustomTag(int tag) { customTag_ = tag; }

    // Filled by the parser.

    Animations& getanimations() { return animations_; }
    Extensions& getspriterExtensions() { return extensions_; }
    ImageProperties& getspriterImageProperties() { return imageProperties_; }
    const Files& getfiles() const { return files_; }
    void setfiles(Files files) { files_ = std::move(files); }
    const std::vector<SpriterFile>& getimageFiles() const { return imageFiles_; }
    void setimageFiles(std::vector<SpriterFile> files) { imageFiles_ = std::move(files); }
    /// The first easing given for an animation holds.
    void addEasing(SpriterEasing easing);
    const SpriterEasing* easingForCurrentAnim() const;

protected:
    double getElapsedTime() const { return elapsedTime_; }
    void setElapsedTime(double seconds) { elapsedTime_ = seconds; }
    /// Makes that key of the mainline the current one, and the one after it, or the first, the next.
    void goToKey(std::size_t index);
    void applyOpacity() override;

private:
    void callAnimStarted();
    void callAnimEnded();
    /// False when the end was reached and its callbacks went on to something else.
    bool advanceKey();
    double elapsedMilliseconds() const;
    double keyProgress() const;
    double interpolate(double from, double to, double t) const;
    static double linearinterpolate(double from, double to, double t);
    double angleBetween(const SpriterTimelineKey& from, const SpriterTimelineKey& to, double t) const;

    SpriterNode* nodeFor(const SpriterObjectRef& ref, const SpriterTimelineKey& key);
    SpriterNode* addImage(const SpriterObjectRef& ref, const SpriterTimelineKey& key);
    SpriterNode* addNested(const SpriterObjectRef& ref, const SpriterTimelineKey& key,
                           const std::shared_ptr<const SpriterExtension>& extension);
    SpriterNode* reuseNested(const SpriterObjectRef& ref, const SpriterTimelineKey& key,
                             const SpriterExtension& extension);
    bool mayNest(const SpriterExtension& extension) const;
    void enlist(SpriterNode& node, const SpriterObjectRef& ref, const SpriterTimelineKey& key);
    void retire(int timeline, bool keepNested);
    bool giveImageProperties(SpriterSprite& sprite) const;
    void showImage(SpriterSprite& sprite, const std::string& frameName) const;
    void changeImage(SpriterSprite& sprite, const SpriterTimelineKey& key) const;
    void pose(SpriterNode& node, int z, const SpriterTimelineKey& from, const SpriterTimelineKey& to, double t) const;

    Animations animations_;
    Files files_;
    std::vector<SpriterFile> imageFiles_;
    Extensions extensions_;
    ImageProperties imageProperties_;
    std::vector<SpriterEasing> easings_;
    SheetLease sheet_;
    float sdScale_ = 1;
    Point subSpriteOffset_;
    int customTag_ = 0;

    std::shared_ptr<const SpriterAnimation> curAnimation_;  // its mainline is never empty
    std::optional<Interpolator> currentEasing_;
    std::size_t curKeyIndex_ = 0;
    std::size_t nextKeyIndex_ = 0;
    double elapsedTime_ = 0;  // seconds
    double playbackSpeed_ = 1;
    int loopsLeft_ = 0;
    /// Changes with every start and cleanup, so that whoever calls out can tell that it has been overtaken.
    unsigned playback_ = 0;
    Callback endCallAction_;
    Weak<Object> endTarget_;
    Callback endSelector_;

    Nodes nodes_;
    std::vector<Ref<SpriterNode>> pooledNestedNodes_;
    std::set<int> flaggedTimelines_;  // their objects leave at the next key
    std::set<const SpriterExtension*> failedExtensions_;

    bool hideWhenFinished_ = false;
    bool animatedInCode_ = false;
    bool needsResync_ = false;
};

}  // namespace ombrelast
