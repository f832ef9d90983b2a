#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Cached.h"
#include "Engine/Render/SpriteFrame.h"

namespace engine {

/// Finds sprite frames by name, among the sheets that have been added. Where two sheets use one name, the sheet added
/// last wins. Nothing that is removed here disturbs a sprite that shows it.
///
/// A sheet is a property list: "frames" maps each name to {"frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated",
/// "sourceSize" "{w,h}"} (see `FrameLayout`), and "metadata" / "textureFileName" names the picture beside it.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    /// Cheap when the sheet is there already. False, reported, when it or its picture is missing or damaged.
    bool addSpriteFramesWithFile(const std::string& sheet);
    /// Undoes one `addSpriteFramesWithFile`; the frames go when nobody else has added the sheet. So a screen that is
    /// destroyed late takes nothing from its successor. `SheetLease` pairs the two calls.
    void removeSpriteFramesFromFile(const std::string& sheet);
    /// Forgets every frame until its sheet is added again.
    void removeSpriteFrames();
    /// Frees the frames that nothing shows, and the hold on their textures. They come back when asked for.
    void removeUnusedSpriteFrames();

    /// Null, reported, for an unknown name.
    SpriteFrame* spriteFrameByName(const std::string& name);
    /// For a frame that may well be absent: null, and no report.
    SpriteFrame* findSpriteFrame(const std::string& name);

private:
    friend class SheetLease;

    struct Entry {
        FrameLayout layout;
        Cached<SpriteFrame> frame;
    };
    struct Sheet {
        std::string texturePath;
        std::unordered_map<std::string, Entry> entries;
        int users = 0;
        /// Counted apart, so that a removal without an addition cannot use up a lease.
        int leases = 0;
        /// 0 while its frames are not on offer; otherwise higher for a sheet added later.
        std::uint64_t addedAt = 0;
    };

    static bool read(const std::string& path, Sheet& sheet);
    /// Null, reported, when the sheet cannot be read.
    Sheet* offer(const std::string& name);
    void withdrawIfUnused(Sheet& sheet);
    void withdraw(Sheet& sheet);

    std::map<std::string, Sheet> sheets_;  // by full path
    /// The sheets on offer that have a frame of each name.
    std::unordered_map<std::string, std::vector<Sheet*>> providers_;
    std::uint64_t additions_ = 0;
};

/// The sheets of one screen: each is added to the cache now and removed when the lease is destroyed.
class SheetLease {
public:
    SheetLease() = default;
    SheetLease(const SheetLease&) = delete;
    SheetLease& operator=(const SheetLease&) = delete;
    ~SheetLease() { clear(); }

    bool add(const std::string& sheet);
    void clear();

private:
    std::vector<SpriteFrameCache::Sheet*> sheets_;  // the cache never drops a sheet's record
};

}  // namespace engine
