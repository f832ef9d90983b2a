/*
 * Wraps the closing comic's layer in a scene for the given delegate and swaps any playing music
 * for the outro track on entry.
 */
#include "Classes/Scenes/Comics/OutroComic.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Scenes/Comics/OutroComicLayer.h"

namespace ombrelast {

bool OutroComic::initWithDelegate(NavigationProtocol* delegate) {
    return initWithComic(*make<OutroComicLayer>(), delegate);
}

void OutroComic::onEnter() {
    Scene::onEnter();
    SoundManager::stopMusic();
    SoundManager::playMusic("outro_music.mp3");
}

}  // namespace ombrelast
