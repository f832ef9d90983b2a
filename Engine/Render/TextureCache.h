#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Render/Cached.h"
#include "Engine/Render/Texture.h"

namespace engine {

/// Loads each picture file once. Taking a texture out of the cache never disturbs the sprites that show it.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of a file found through the search paths. Null, reported, when it is missing or damaged; ask
    /// `FileSystem::exists` first about one that may be absent.
    Texture* addImage(const std::string& file);
    /// Both let textures go as soon as nothing shows them.
    void removeTexture(const Texture* texture);
    void removeUnusedTextures();

private:
    std::unordered_map<std::string, Cached<Texture>> textures_;  // by full path
};

}  // namespace engine
