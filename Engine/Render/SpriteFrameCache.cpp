/*
 * Reads sprite sheets, keeps a record of each under its full path, and builds frames from those
 * records when they are looked up. `offer` reads a sheet on first use and lists it in `providers_`
 * under each of its frame names; `withdraw` takes it off those lists once neither users nor leases
 * remain, or when all frames are removed. The record itself stays in `sheets_`, a map whose
 * elements do not move, so the plain pointers in `providers_` and in leases stay valid.
 */
#include "Engine/Render/SpriteFrameCache.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Files/File.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/TextureCache.h"

namespace engine {
namespace {

/// Nothing unless the entry describes a part of a texture of that size.
std::optional<FrameLayout> readLayout(const Value& entry, Size texture) {
    FrameLayout layout{entry["frame"].asRect(), entry["rotated"].asBool(), entry["offset"].asPoint(),
                       entry["sourceSize"].asSize()};
    const Rect& rect = layout.rect;
    if (!entry.contains("sourceSize")) layout.originalSize = rect.size;

    // A picture 30 wide and 50 high that is stored rotated covers 50 by 30 pixels of the texture.
    const Point extent = layout.rotated ? Point(rect.size.height, rect.size.width) : rect.size.at(1, 1);
    const Rect bounds({}, texture);
    const bool fits = extent.x >= 0 && extent.y >= 0 && bounds.containsPoint(rect.origin) &&
                      bounds.containsPoint(rect.origin + extent);
    // Lengths are not negative, so an infinite or NaN part cannot cancel out, and one test covers
    // offset and size.
    const bool finite = std::isfinite(layout.offset.length() + layout.originalSize.center().length());
    // A blank picture is trimmed to nothing, which is also what a malformed rectangle reads as.
    const bool wellFormed = rect != Rect() || entry["frame"].asString() == "{{0,0},{0,0}}";
    return wellFormed && fits && finite ? std::optional(layout) : std::nullopt;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    // Never deleted, so a lease destroyed while the program shuts down can still reach it.
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& name) {
    Sheet* sheet = offer(name);
    if (sheet) ++sheet->users;
    return sheet != nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& name) {
    const auto found = sheets_.find(FileSystem::shared().find(name).value_or(""));
    if (found == sheets_.end()) return;
    Sheet& sheet = found->second;
    // Held at 0, because from -1 the next addition would only reach 0, and the sheet could be
    // withdrawn while that user still needs it.
    sheet.users = std::max(sheet.users - 1, 0);
    withdrawIfUnused(sheet);
}

// The counts stay: a screen that added a sheet before this call may still remove it afterwards.
void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [path, sheet] : sheets_) withdraw(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto& [path, sheet] : sheets_) {
        for (auto& [name, entry] : sheet.entries) entry.frame.loosen();
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) reportProblem("Missing sprite frame: %s", name.c_str());
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) {
    const auto found = providers_.find(name);
    if (found == providers_.end()) return nullptr;
    // The list has at least one sheet, since `withdraw` erases a name along with its last
    // provider. The highest `addedAt` is the latest addition.
    Sheet& sheet = *std::ranges::max(found->second, {}, &Sheet::addedAt);
    Entry& entry = sheet.entries.at(name);
    if (SpriteFrame* frame = entry.frame.take()) return frame;

    Texture* texture = TextureCache::shared().addImage(sheet.texturePath);
    if (!texture) return nullptr;
    // Made again from the stored layout, without reading the property list a second time.
    entry.frame = make<SpriteFrame>(*texture, entry.layout, name);
    return entry.frame.take();
}

// May leave `sheet` half filled on failure, so `offer` passes a local one and stores it only after
// success.
bool SpriteFrameCache::read(const std::string& path, Sheet& sheet) {
    const Value list = loadPropertyList(path);
    if (!list["frames"].isDictionary()) {
        reportProblem("Not a sprite sheet: %s", path.c_str());
        return false;
    }
    // Without a picture name the sheet's own is used: "ui/menu.plist" leads to "ui/menu.png".
    const std::string& picture = list["metadata"]["textureFileName"].asString();
    const Texture* texture = TextureCache::shared().addImage(picture.empty() ? path.substr(0, path.rfind('.')) + ".png"
                                                                             : folderOf(path) + picture);
    if (!texture) return false;

    sheet.texturePath = texture->getPath();
    for (const auto& [name, entry] : list["frames"].entries()) {
        const std::optional<FrameLayout> layout = readLayout(entry, texture->getContentSize());
        if (!layout) {
            reportProblem("Damaged frame %s in the sprite sheet %s", name.c_str(), path.c_str());
            return false;
        }
        sheet.entries[name].layout = *layout;
    }
    return true;
}

SpriteFrameCache::Sheet* SpriteFrameCache::offer(const std::string& name) {
    const std::optional<std::string> path = sheets_.contains(name) ? name : FileSystem::shared().require(name);
    if (!path) return nullptr;
    if (!sheets_.contains(*path)) {
        Sheet fresh;
        if (!read(*path, fresh)) return nullptr;
        sheets_.emplace(*path, std::move(fresh));
    }

    Sheet& sheet = sheets_.at(*path);
    // Loading the picture now keeps that work away from the first use of a frame.
    if (!TextureCache::shared().addImage(sheet.texturePath)) return nullptr;
    // Only a sheet that is not on offer is listed, or it would stand twice under each name. This
    // has to be tested before `addedAt` changes; adding a listed sheet again just makes it the
    // latest.
    if (sheet.addedAt == 0) {
        for (const auto& [frameName, entry] : sheet.entries) providers_[frameName].push_back(&sheet);
    }
    sheet.addedAt = ++additions_;
    return &sheet;
}

void SpriteFrameCache::withdrawIfUnused(Sheet& sheet) {
    if (sheet.users == 0 && sheet.leases == 0) withdraw(sheet);
}

void SpriteFrameCache::withdraw(Sheet& sheet) {
    // A second withdrawal stops here; going on, `at` would throw for names that are already gone.
    if (std::exchange(sheet.addedAt, 0) == 0) return;
    for (auto& [name, entry] : sheet.entries) {
        entry.frame.loosen();
        std::vector<Sheet*>& providers = providers_.at(name);
        std::erase(providers, &sheet);
        if (providers.empty()) providers_.erase(name);
    }
}

// Adding one sheet twice takes two leases, and `clear` gives both back.
bool SheetLease::add(const std::string& name) {
    SpriteFrameCache::Sheet* sheet = SpriteFrameCache::shared().offer(name);
    if (!sheet) return false;
    ++sheet->leases;
    sheets_.push_back(sheet);
    return true;
}

void SheetLease::clear() {
    // The list is emptied first, so clearing again releases nothing twice.
    for (SpriteFrameCache::Sheet* sheet : std::exchange(sheets_, {})) {
        --sheet->leases;
        SpriteFrameCache::shared().withdrawIfUnused(*sheet);
    }
}

}  // namespace engine
