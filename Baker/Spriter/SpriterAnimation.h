#pragma once

#include <set>
#include <string>
#include <vector>

#include "Baker/Core/Xml.h"
#include "Baker/Spriter/Cast.h"

namespace baker {

/// One animation of a widget. The player pairs objects by their place in each key and ignores the times of timelines,
/// so every object that takes part gets a key at every time at which any of them has one.
class SpriterAnimation {
public:
    /// Adds the frames that the animation switches to, to their actors.
    SpriterAnimation(const Json& source, Cast& cast);

    Element toXml(int id) const;
    /// The wrapper's "ease" element; its tag is empty for a linear animation.
    Element easing() const;

private:
    enum class Channel { Move, Scale, Rotate, Opacity, Image };
    struct Key {
        int time;  // milliseconds
        Point value;
    };
    struct Track {
        Point valueAt(int time) const;

        std::size_t actor;
        Channel channel;
        std::vector<Key> keys;
    };

    std::vector<std::size_t> select(const std::string& selector, const Location& where) const;
    void addInstruction(const std::string& text, const Location& where);
    Point readValue(const std::string& text, Channel channel, Actor& actor, const Location& where) const;
    Actor poseAt(std::size_t actor, int time) const;
    Element timeline(std::size_t actor, int id) const;

    Json source_;
    Cast& cast_;
    int length_;
    std::vector<bool> shown_;
    std::vector<Track> tracks_;
    std::set<int> times_;
};

}  // namespace baker
