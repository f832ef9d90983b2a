/*
 * Keeps the current application and language in file-level variables; construction registers the
 * instance.
 */
#include "Engine/Scene/Application.h"

namespace engine {
namespace {

Application* sharedApplication = nullptr;
Language currentLanguage = Language::English;

}  // namespace

Application::Application() {
    sharedApplication = this;
}

Application::~Application() {
    // A newer instance may have replaced this one, and its registration must survive.
    if (sharedApplication == this) sharedApplication = nullptr;
}

Application* Application::shared() {
    return sharedApplication;
}

Language Application::getCurrentLanguage() {
    return currentLanguage;
}

void Application::setCurrentLanguage(Language language) {
    currentLanguage = language;
}

}  // namespace engine
