/*
 * Runs each fuzzer's testInput inside an engine that is set up once per process. libFuzzer calls
 * the initialiser first and then the entry point for each input, after which forgetInput clears
 * the stage, the caches and the random seed. Files in the data folder outlive an input, so a
 * fuzzer has to overwrite or remove its own.
 */
#include "Tests/Fuzz/Harness.h"

#include <cstdio>
#include <cstdlib>
#include <ranges>

#include "Classes/Application/Utilities/Resources.h"
#include "Engine/Render/Renderer.h"
#include "Tests/Support/TemporaryFolder.h"

namespace ombrelast::fuzzing {
namespace {

void setUp() {
    // Static, so that both folders outlast this call and serve all inputs.
    static const TemporaryFolder data;
    static const TemporaryFolder saves;
    setLogSink([](LogLevel, const std::string&) {});
    FileSystem::shared().setDataFolder(data.path());
    FileSystem::shared().setSavesFolder(saves.path());
    View::shared().setFrameSize({1280, 768});
    Utils::setResolutionDisplay(ResolutionDisplay::Medium);
    // forgetInput and show use the running scene without a check, so there must be one before the
    // first input.
    Director::shared().replaceScene(Scene::create());
    Director::shared().advance(0);
}

/// So that an input does the same alone as after a million others.
void forgetInput() {
    // The scene lets go of its nodes before the collection, which would otherwise find them owned.
    Director::shared().getRunningScene()->removeAllChildren();
    Object::collectUnowned();
    FileSystem::shared().purgeCache();
    purgePropertyListCache();
    clearProblems();
    seedRandom(1);
}

}  // namespace

void require(bool condition, const char* claim, std::source_location where) {
    if (condition) return;
    std::fprintf(stderr, "%s:%u: it is not true that %s\n", where.file_name(), where.line(), claim);
    // Unlike an exception, this cannot be caught on the way up.
    std::abort();
}

std::string writeDataFile(const std::string& name, std::string_view bytes) {
    // The name is appended as it is, so the folder's path has to end in a separator.
    const std::string path = FileSystem::shared().getDataFolder() + name;
    require(writeFileSafely(path, bytes), "the data folder can be written");
    return path;
}

void clearSaves() {
    // Written once, as the loop below empties the saves folder alone. Without the seed, value()
    // throws.
    [[maybe_unused]] static const std::string newSlot =
        writeDataFile("DefaultPlayerProfile.plist", readFile(OMBRELAST_SEEDS_DIR "SlotFile/whole.plist").value());
    for (const std::string& name : listFolder(Utils::savePath(""))) removeFile(Utils::savePath(name));
}

void providePicture() {
    static const bool written = Image(32, 32).savePng(FileSystem::shared().getDataFolder() + "picture.png");
    require(written, "the picture can be written");
}

void runFrame(float seconds) {
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(false);
    Director::shared().runFrame(seconds, renderer);
    renderer.endFrame();
}

void show(Node& node) {
    Director::shared().getRunningScene()->addChild(&node);
}

// The pieces point into the input, which has to outlive them. Neighbouring separators give an
// empty piece, while an empty input gives no piece at all.
std::vector<std::string_view> split(std::string_view input, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(input, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace ombrelast::fuzzing

extern "C" {

int LLVMFuzzerInitialize(int*, char***) {
    ombrelast::fuzzing::setUp();
    ombrelast::fuzzing::forgetInput();
    return 0;
}

int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    ombrelast::fuzzing::testInput({bytes, size});
    ombrelast::fuzzing::forgetInput();
    return 0;
}

/// Waiting for the disk would take most of a run.
int __wrap_fsync(int) {
    // Zero means success, so a caller that checks the result carries on.
    return 0;
}
}
