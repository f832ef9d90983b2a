/*
 * Launches the game on the baked content, then clears away what launching left behind.
 */
#include "Tests/Support/GameTest.h"

#include <stdexcept>

#include "Classes/Application/Text/Localization.h"
#include "Hosts/Common/Installation.h"

namespace ombrelast {

GameTest::GameTest(Size frameSize) : EngineTest(frameSize) {
    if (!isUsableDataFolder(bakedDataFolder())) throw std::runtime_error("build the target `content` first");
    FileSystem::shared().setDataFolder(bakedDataFolder());
    application_ = make<GameApplication>();
    application_->setUp();
    show(Scene::create());  // of the design size, which is only known now
    // Objects without an owner go first, so that anything they send or play in going is cleared
    // with the rest.
    Object::collectUnowned();
    messages_.clear();
    sounds_.clear();
}

void GameTest::speak(Language language) {
    Application::setCurrentLanguage(language);
    Localization::sharedLocalization().loadResourcePlist();
}

}  // namespace ombrelast
