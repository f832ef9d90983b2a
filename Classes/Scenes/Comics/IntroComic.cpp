/*
 * Puts the intro comic's layer on its scene and, on entering, stops the music before it starts the
 * intro's own track.
 */
#include "Classes/Scenes/Comics/IntroComic.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Scenes/Comics/IntroComicLayer.h"

namespace ombrelast {

bool IntroComic::initWithDelegate(NavigationProtocol* delegate) {
    return initWithComic(*make<IntroComicLayer>(), delegate);
}

void IntroComic::onEnter() {
    SoundManager::stopArrayMusicContinue();
    Scene::onEnter();
    SoundManager::stopMusic();
    SoundManager::playMusic("Intro_Music.mp3");
}

}  // namespace ombrelast
