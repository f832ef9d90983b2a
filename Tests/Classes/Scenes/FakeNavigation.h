/*
 * Stands in for the game's navigation in tests: a request adds a short name to asked and opens
 * nothing, so a test can compare the whole list, order and repeats included.
 */
#pragma once

#include "Classes/Application/NavigationProtocol.h"

namespace ombrelast {

/// Notes which screens were asked for, and opens none.
struct FakeNavigation : Object, NavigationProtocol {
    void sceneBackButtonPressed(Object*) override { asked.push_back("main menu"); }
    void sceneCreditsButtonPressed(Object*) override { asked.push_back("credits"); }
    void sceneSettingButtonPressed(Object*) override { asked.push_back("options"); }
    // Passes through showPlayMenu(), so both ways to the map leave the same "world map".
    void scenePlayButtonPressed(Object*) override { showPlayMenu(); }
    void sceneMerchantButtonPressed(Object*) override { asked.push_back("merchant"); }
    // A level is noted by its file name; the flag is not recorded.
    void showMapWithName(const std::string& levelFile, bool) override { asked.push_back(levelFile); }
    void showPlayMenu() override { asked.push_back("world map"); }
    void showPlayMenuWithLoadingScreen() override { asked.emplace_back("loading, world map"); }
    void showIntroComic() override { asked.push_back("intro"); }
    void showOuttroComic() override { asked.push_back("outro"); }
    Ref<CreditsScene> showCreditsMenu() override {
        asked.push_back("credits");
        // No screen is made, so the caller gets an empty reference.
        return nullptr;
    }
    Ref<NoMoreToesMenu> showNoMoreToesMenuWithDelegate(NoMoreToesMenuDelegate*) override {
        asked.push_back("no more toes");
        return nullptr;
    }

    std::vector<std::string> asked;
};

}  // namespace ombrelast
