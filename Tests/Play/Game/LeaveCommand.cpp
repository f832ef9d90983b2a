// `leave S`: a player who has had enough goes back to the world map by the game's own buttons, wherever the game is.
// That no screen, dialog or card can hold the player is what it checks.

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "Classes/Application/Text/Localization.h"
#include "Tests/Play/NamedNodes.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

/// A dialog slides or fades in for at most this long before it takes touches.
constexpr float kSettleSeconds = 0.5f;
/// A button that answers nothing this many times is passed over for the next.
constexpr int kTriesEach = 3;
/// How long to wait when every button in sight has been tried.
constexpr float kPatienceSeconds = 1;
/// Longer than the name field takes.
constexpr int kNameLength = 9;

/// A frame name or Spriter id; or, after a '#', a text key, whose text differs by language.
using Name = const char*;

/// What closes a dialog, card or result, best first: a dismiss button before any other of its buttons, so that no
/// dialog is answered in a way that spends or deletes anything.
constexpr Name kClosers[] = {
    "dismiss_a.png", "dismiss_button",           "#RATEGAME_LATER",  "#QUIT_YES",      "quit_button",
    "#DEFEAT_QUIT",  "#VICTORY_SCREEN_CONTINUE", "button_gmt_a.png", "button_sml.png",
};

/// With nothing left to close: the ways out of each screen towards the world map, in the order tried.
const std::map<std::string, std::vector<Name>> kWaysOut = {
    {"MapScene", {"button_pause_A.png"}},
    // The options hold the main menu until their own back button closes them.
    {"MainMenuScene", {"icon_back_a.png", "icon_play.png"}},
    {"VoodooMerchantScene", {"icon_back_a.png"}},
    // Its last page stays until the back button is pressed.
    {"CreditsScene", {"icon_back_a.png"}},
    // The world map that was there at the start is left, to show that its buttons answer too.
    {"PlayMenuScene", {"icon_back_a.png"}},
};

/// The panel on which a new player types a name, which has no other way out.
constexpr Name kNameEntry = "new_user.png";

std::string textOf(Name name) {
    if (name[0] != '#') return name;
    std::string text = localized(name + 1);
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::string sceneName() {
    const Scene* scene = Director::shared().getRunningScene();
    return scene ? className(typeid(*scene)) : "no scene";
}

class Leaver {
public:
    explicit Leaver(Driver& driver) : driver_(driver) {}

    void leave(float seconds) {
        const int deadline = driver_.frames() + static_cast<int>(std::lround(seconds / Driver::kStepSeconds));
        const auto hasTime = [&] { return driver_.frames() < deadline; };
        driver_.runUntil([] { return !Director::shared().isChangingScene(); }, seconds);
        // Weak, since the world map that comes next may well stand where this one stood.
        const Weak<Scene> start = Director::shared().getRunningScene();
        while (hasTime()) {
            if (Director::shared().isChangingScene()) {
                driver_.step();
                continue;
            }
            Scene* scene = Director::shared().getRunningScene();
            if (scene != seen_) tries_.clear();
            seen_ = scene;
            if (scene != start && sceneName() == "PlayMenuScene" && !closerInSight()) return;
            if (const std::optional<NamedNode> closer = firstUntried(kClosers)) {
                press(*closer);
            } else if (const std::optional<NamedNode> panel = topmostNamedNode(kNameEntry)) {
                giveName(*panel);
            } else if (kWaysOut.contains(sceneName())) {
                if (const std::optional<NamedNode> way = firstUntried(kWaysOut.at(sceneName()))) {
                    press(*way);
                } else {
                    // Everything has been pressed in vain: a dialog may still be busy, so wait and go round again.
                    tries_.clear();
                    driver_.run(kPatienceSeconds);
                }
            } else {
                // A comic: a tap moves it on, and the loading screen only takes time.
                driver_.tap(winSize().center());
                driver_.run(kSettleSeconds);
            }
        }
        std::string inSight;
        for (const NamedNode& node : visibleNamedNodes()) inSight += (inSight.empty() ? "" : ", ") + node.name;
        failCommand(format("after %g s, still on %s, with %s in sight", seconds, sceneName().c_str(),
                           inSight.empty() ? "nothing" : inSight.c_str()));
    }

private:
    std::optional<NamedNode> firstUntried(std::span<const Name> names) {
        for (Name name : names) {
            if (std::optional<NamedNode> node = untried(textOf(name))) return node;
        }
        return std::nullopt;
    }

    bool closerInSight() const {
        return std::ranges::any_of(kClosers, [](Name name) { return topmostNamedNode(textOf(name)).has_value(); });
    }

    /// The topmost node of that name, unless it has already been pressed often enough.
    std::optional<NamedNode> untried(const std::string& name) {
        std::optional<NamedNode> node = topmostNamedNode(name);
        if (node && tries_[key(*node)] >= kTriesEach) return std::nullopt;
        return node;
    }

    void press(const NamedNode& node) {
        ++tries_[key(node)];
        driver_.tap(node.box.center());
        // A button that has not answered may belong to a dialog that is still coming, or one that waits a while.
        driver_.run(kSettleSeconds * static_cast<float>(tries_[key(node)]));
    }

    /// A name that the game refuses is cleared, and one that another slot holds is refused: the frame count makes it
    /// new.
    void giveName(const NamedNode& panel) {
        driver_.tap(panel.box.center());  // after a refusal the keyboard has gone
        for (int character = 0; character < kNameLength; ++character) driver_.execute("key backspace");
        driver_.execute(format("type Crew%d", driver_.frames() % 10000));
        driver_.execute("key enter");
        driver_.run(kSettleSeconds);
    }

    static std::string key(const NamedNode& node) {
        const Point centre = node.box.center();
        return format("%s@%ld,%ld", node.name.c_str(), std::lround(centre.x), std::lround(centre.y));
    }

    Driver& driver_;
    Weak<Scene> seen_;
    std::map<std::string, int> tries_;
};

const Command kLeave("leave", [](Driver& driver, Line& line) { Leaver(driver).leave(line.seconds()); });

}  // namespace
}  // namespace ombrelast
