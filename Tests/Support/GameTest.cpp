#include "Tests/Support/GameTest.h"

#include <stdexcept>

#include "Hosts/Common/Installation.h"
#if __has_include("Classes/Application/GameApplication.h")
#include "Classes/Application/GameApplication.h"
#endif

namespace ombrelast {

GameTest::GameTest(Size frameSize) : EngineTest(frameSize) {
    if (!isUsableDataFolder(bakedDataFolder())) throw std::runtime_error("build the target `content` first");
    FileSystem::shared().setDataFolder(bakedDataFolder());
#if __has_include("Classes/Application/GameApplication.h")
    application_ = make<GameApplication>();
    application_->applicationDidFinishLaunching();
#endif
    show(Scene::create());
    Object::collectUnowned();
    messages_.clear();
    sounds_.clear();
}

}  // namespace ombrelast
