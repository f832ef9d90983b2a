// The input is tried as a PNG, as a sprite sheet and as a particle file. What loads is drawn.

#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {
namespace {

void tryImage(const std::string& path) {
    if (const std::optional<Image> image = Image::load(path))
        require(Image::readSize(path) == Size(image->width, image->height), "a picture is as large as it says");
}

void trySheet(const std::string& path) {
    SpriteFrameCache cache;  // the shared one reads a file only once
    if (!cache.addSpriteFramesWithFile(path)) return;
    const Value list = loadPropertyList(path);
    for (const auto& [name, entry] : list["frames"].entries()) {
        SpriteFrame* frame = cache.findSpriteFrame(name);
        require(frame != nullptr, "a sheet offers all its frames");
        const Ref<Sprite> sprite = Sprite::create();
        sprite->setDisplayFrame(frame);
        show(*sprite);
    }
}

}  // namespace

void testInput(std::string_view input) {
    providePicture();
    const std::string path = writeDataFile("input", input);
    tryImage(path);
    trySheet(path);
    if (const Ref<ParticleSystem> particles = ParticleSystem::create(path)) show(*particles);
    for (const float seconds : {0.0f, 0.02f, 1.0f}) runFrame(seconds);
}

}  // namespace ombrelast::fuzzing
