#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

/// Notes which screens were asked for, and opens none.
struct FakeNavigation : Object, NavigationProtocol {
    void sceneBackButtonPressed(Object*) override { asked.emplace_back("main menu"); }
    void sceneCreditsButtonPressed(Object*) override { asked.emplace_back("credits"); }
    void sceneSettingButtonPressed(Object*) override { asked.emplace_back("options"); }
    void scenePlayButtonPressed(Object*) override { showPlayMenu(); }
    void sceneMerchantButtonPressed(Object*) override { asked.emplace_back("merchant"); }
    void showMapWithName(const std::string& levelFile, bool) override { asked.emplace_back(levelFile); }
    void showPlayMenu() override { asked.emplace_back("world map"); }
    void showPlayMenuWithLoadingScreen() override { asked.emplace_back("loading, world map"); }
    void showIntroComic() override { asked.emplace_back("intro"); }
    void showOuttroComic() override { asked.emplace_back("outro"); }
    Ref<CreditsScene> showCreditsMenu() override {
        asked.emplace_back("credits");
        return nullptr;
    }
    Ref<NoMoreToesMenu> showNoMoreToesMenuWithDelegate(NoMoreToesMenuDelegate*) override {
        asked.emplace_back("no more toes");
        return nullptr;
    }

    std::vector<std::string> asked;
};

}  // namespace ombrelast
