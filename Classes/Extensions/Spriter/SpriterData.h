#pragma once

// The records that a Spriter widget's two files are read into: the animations of its ".scml" file, and the extras of
// its ".scmlx" wrapper. Times are milliseconds and lengths are those of the largest display class. An image is known
// by the ids of its folder and its file.

#include <string>
#include <string_view>
#include <vector>

#include "Classes/Application/Utilities/Interpolator.h"
#include "Classes/Prelude.h"

namespace ombrelast {

/// As a folder or file id.
inline constexpr int kNoSpriterImage = -1;

struct SpriterFile {
    int folderID = 0;
    int fileID = 0;
    /// Without folders: the name of a sprite frame.
    std::string fileName;
    int width = 0;
    int height = 0;
};

/// One object shown by a mainline key.
struct SpriterObjectRef {
    /// Indexes into the animation's timelines and that timeline's keys, straight from the file.
    int timelineId = 0;
    int timelineKey = 0;
    int ref_id = 0;
    int ref_zindex = 0;
};

struct SpriterMainlineKey {
    int startsAt = 0;
    int keyID = 0;
    std::vector<SpriterObjectRef> objectRefs;
};

/// The pose of one object at one moment.
struct SpriterTimelineKey {
    int file = 0;
    int folder = 0;
    Point position;
    Point anchorPoint;
    /// Counter-clockwise degrees.
    float rotation = 0;
    float scaleX = 0;
    float scaleY = 0;
    /// 0..1
    float opacity = 0;
    /// The way round to the next key's angle: 1 counter-clockwise, -1 clockwise, 0 no turning.
    int spin = 0;
    int time = 0;
    int keyID = 0;
    int timelineID = 0;
};

struct SpriterTimeline {
    int timelineID = 0;
    std::vector<SpriterTimelineKey> keys;
};

struct SpriterAnimation {
    /// Null when the file points outside its own timelines or keys.
    const SpriterTimelineKey* findKey(int timeline, int key) const;

    std::vector<SpriterMainlineKey> mainline;
    std::vector<SpriterTimeline> timelines;
    std::string name;
    double duration = 0;
    int animID = 0;
    bool looping = false;
};

enum class SpriterBlendingType { Normal = 0, Add = 1, Subtract = 2 };

/// What the wrapper adds to the object that shows one image.
struct SpriterImage {
    /// "norm", "add" or "sub"; any other word changes nothing.
    void setBlendTypeFromString(std::string_view word);
    BlendFunc blendFunction() const;

    /// The object's id.
    std::string name;
    Size imageSize;
    int imageFile = kNoSpriterImage;
    int imageFolder = kNoSpriterImage;

    /// The image shown in its place.
    int replacementImageFile = kNoSpriterImage;
    int replacementImageFolder = kNoSpriterImage;
    Size replacementImageSize;

    SpriterBlendingType blendType = SpriterBlendingType::Normal;

    /// The image whose box clips it.
    int clipImageFile = kNoSpriterImage;
    int clipImageFolder = kNoSpriterImage;
    Size clipImageSize;

    std::string particleFilename;
    ParticleSystem::PositionType particlePositionType = ParticleSystem::PositionType::Relative;
    bool autoRemoveParticlesOnFinish = false;
};

/// Another widget, shown in the place of a placeholder image.
struct SpriterExtension {
    std::string objID;
    int folderID = 0;
    int fileID = 0;
    std::string scmlxPath;
    /// "objref" or "menuitem".
    std::string refType;
    float width = 0;
    float height = 0;
};

/// The curve between the keys of one animation.
struct SpriterEasing {
    std::string animName;
    Interpolator easingInterpolator;
};

}  // namespace ombrelast
