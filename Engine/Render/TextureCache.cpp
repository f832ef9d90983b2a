/*
 * Keeps one map entry per full path and hands out raw texture pointers from it. Loosening leaves
 * the entry in the map, so a later request for that path goes through the same entry.
 */
#include "Engine/Render/TextureCache.h"

#include "Engine/Files/FileSystem.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    // A full path that is known already needs no look at the disk.
    const std::optional<std::string> path = textures_.contains(file) ? file : FileSystem::shared().require(file);
    if (!path) return nullptr;
    Cached<Texture>& cached = textures_[*path];
    // The file is read only when the entry has no texture to give.
    if (!cached.take()) cached = Texture::createWithFile(*path);
    return cached.take();
}

void TextureCache::removeTexture(const Texture* texture) {
    if (!texture) return;
    if (const auto found = textures_.find(texture->getPath()); found != textures_.end()) found->second.loosen();
}

void TextureCache::removeUnusedTextures() {
    for (auto& [path, cached] : textures_) cached.loosen();
}

}  // namespace engine
