/*
 * Gives the driver tests something to play: one plain scene, and public records of the input and
 * the changes of state that arrive. On launch it puts up the scene and registers itself for
 * touches and keys. From then on the engine calls it back, and tests read the records directly.
 */
#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// An application of one blue scene that writes down whatever its host tells it.
class SmallApplication : public Application,
                         public TouchDelegate,
                         public KeyboardDelegate,
                         public AccelerometerDelegate {
public:
    static constexpr float kDesignHeight = 768;
    // Opaque, so that a pixel of a screenshot can be compared with it exactly.
    static constexpr Color4B kSea{0, 80, 200, 255};

    bool applicationDidFinishLaunching() override {
        View::shared().setDesignHeight(kDesignHeight);
        const Ref<Scene> scene = Scene::create();
        scene->addChild(LayerColor::create(kSea));
        Director::shared().runWithScene(scene);
        TouchDispatcher::shared().addStandardDelegate(this, 0);
        Keyboard::shared().attach(this);
        return true;
    }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
    void applicationDidReceiveMemoryWarning() override { events.push_back("low memory"); }

    void ccTouchesBegan(const Touches& touches) override { note("down", touches); }
    void ccTouchesEnded(const Touches& touches) override { note("up", touches); }
    void ccTouchesMoved(const Touches& touches) override {
        // Moves of a single finger, as in a drag, leave no trace.
        if (touches.size() != 2) return;
        // Each move multiplies by the new distance between the fingers over the previous one, so
        // the steps add up to the whole pinch: 100 to 120 to 150 gives 1.2 * 1.25 = 1.5.
        zoom *= touches[0]->getLocation().distance(touches[1]->getLocation()) /
                touches[0]->getPreviousLocation().distance(touches[1]->getPreviousLocation());
    }

    void insertText(std::string_view text) override { typed += text; }
    // With nothing typed, size() - 1 wraps round to the largest value, which substr cuts to the
    // length, so the text stays empty.
    void deleteBackward() override { typed = typed.substr(0, typed.size() - 1); }
    void didAccelerate(const Acceleration& reading) override { tilts.emplace_back(reading.x, reading.y); }

    std::vector<std::string> events;
    std::vector<Point> tilts;
    std::string typed;
    float zoom = 1;

private:
    void note(const char* what, const Touches& touches) {
        const Point place = touches.front()->getLocation();
        // Touches that come in pairs are left out, so a pinch shows in the zoom alone.
        if (touches.size() == 1) events.push_back(format("%s %.0f %.0f", what, place.x, place.y));
    }
};

}  // namespace ombrelast
