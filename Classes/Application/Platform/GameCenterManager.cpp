/*
 * Hands out one manager, built by the first call and shared by later ones.
 */
#include "Classes/Application/Platform/GameCenterManager.h"

namespace ombrelast {

GameCenterManager& GameCenterManager::instance() {
    static GameCenterManager manager;
    return manager;
}

}  // namespace ombrelast
