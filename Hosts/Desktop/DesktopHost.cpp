/*
 * Runs the game in an SDL window: it opens the graphics and the sound, then passes events and time
 * on to the game. The caller launches the application once and calls `runOnce` until it returns
 * false. Each pass first empties the event queue, which may move the game to or from the
 * background, and then runs the due steps if it is in front.
 */
#include "Hosts/Desktop/DesktopHost.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "Engine/Audio/Audio.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/View.h"
#include "Hosts/Common/LanguageCode.h"

namespace ombrelast {

using namespace engine;

namespace {

constexpr int kBackgroundNapMilliseconds = 100;

// SDL allocates these blocks itself, so they must go back through `SDL_free` and not `delete`.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string userDataFolder() {
    const SdlOwned<char> path(SDL_GetPrefPath("Tessivane", "Ombrelast"), SDL_free);
    if (!path)
        throw std::runtime_error(std::string("there is no folder for saves, so give --saves: ") + SDL_GetError());
    return path.get();
}

std::optional<Language> systemLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list is in the user's order of preference and ends with an entry whose language is null.
    // With "pt" before "fr", the game starts in French.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (const auto language = languageOfCode(locale->language)) return language;
    }
    return std::nullopt;
}

}  // namespace

void DesktopHost::addUserDefaults(Options& options) {
    if (options.savesFolder.empty()) options.savesFolder = userDataFolder();
    if (!options.language) options.language = systemLanguage();
}

DesktopHost::DesktopHost(const Options& options, GlWindow::Mode mode)
    : window_(options.size, mode), services_(dialogs_, options.cloudFolder) {
    View::shared().setFrameSize(frameWithin(window_.getPixelSize()));
    View::shared().setSurfaceSize(window_.getPixelSize());
    // The window is the first member, so its context is already current here.
    if (!Renderer::shared().attachContext()) throw std::runtime_error("the graphics driver cannot draw the game");
    Audio::shared().openDevice();
}

// The members are destroyed after this body, so the renderer still has its context when it lets go
// of it.
DesktopHost::~DesktopHost() {
    Audio::shared().closeDevice();
    Renderer::shared().detachContext();
}

void DesktopHost::launch(Ref<Application> application) {
    if (!runner_.launch(std::move(application))) throw std::runtime_error("the game could not start");
}

bool DesktopHost::runOnce() {
    // Given no event to fill, the call leaves what arrives in the queue for the loop below. An
    // event ends the nap early.
    if (runner_.isInBackground()) SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
    for (SDL_Event event; !quitting_ && SDL_PollEvent(&event);) handle(event);
    if (!runner_.isInBackground()) runDueSteps();
    return !quitting_;
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quitting_ = true;
        runner_.setInBackground(true);
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window.event);
    } else if (event.type == SDL_APP_LOWMEMORY) {
        runner_.warnOfLowMemory();
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        // The key's repeats are swallowed here, or holding it would flip the window back and
        // forth.
        if (!event.key.repeat) window_.toggleFullScreen();
    } else if (!runner_.isInBackground() && !dialogs_.handle(event)) {
        input_.handle(event);
    }
}

void DesktopHost::handleWindowEvent(int change) {
    switch (change) {
        // A window that has gained the focus cannot be minimised, so this clears both reasons for
        // the background.
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; [[fallthrough]];
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: View::shared().setSurfaceSize(window_.getPixelSize()); break;
        case SDL_WINDOWEVENT_EXPOSED: break;
        default: return;
    }
    runner_.setInBackground(!focused_ || minimised_);
    if (!runner_.isInBackground()) return;
    input_.releaseAll();
    // A window that has merely lost the focus may still be visible. No steps run now, so it is
    // drawn once here, and again when it is exposed or resized.
    if (minimised_) return;
    runner_.redraw();
    window_.present();
}

void DesktopHost::runDueSteps() {
    const FrameClock::Steps steps = clock_.tick();
    // Without this short sleep the loop would spin at full speed between steps.
    if (steps.count == 0) return SDL_Delay(1);
    for (int step = 1; step <= steps.count; ++step) {
        // A service may open a dialog, so the dialogs are updated after the services, and all
        // three before the step that sees their results.
        services_.update();
        dialogs_.update();
        input_.update();
        // With three steps due, the flag is false, false and true, and the window is presented
        // once after them.
        runner_.step(steps.seconds, step == steps.count);
    }
    window_.present();
}

}  // namespace ombrelast
