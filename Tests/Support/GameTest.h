#pragma once

#include "Classes/Application/GameApplication.h"
#include "Tests/Support/EngineTest.h"

namespace ombrelast {

/// The game just launched on the baked content, in English, with a new player in an empty saves folder. An empty scene
/// stands in place of the splash, and nothing has been sent or played yet. The default frame gives a device scale
/// of 1.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Size frameSize = {1280, 768});

    /// The nodes of that class anywhere in the scene on stage.
    template <class T>
    static std::vector<T*> nodesOfClass(const Node& root = scene()) {
        std::vector<T*> found;
        for (const Ref<Node>& child : root.getChildren()) {
            if (T* node = as<T>(child)) found.push_back(node);
            std::ranges::copy(nodesOfClass<T>(*child), std::back_inserter(found));
        }
        return found;
    }

    static constexpr std::array kEveryLanguage{Language::English, Language::French, Language::Italian, Language::German,
                                               Language::Spanish};
    /// From now on the game speaks that language, in its texts too.
    static void speak(Language language);

    Ref<GameApplication> application_;
};

}  // namespace ombrelast
