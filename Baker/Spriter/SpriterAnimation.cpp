/*
 * Turns one entry of a widget's "animations" into Spriter XML. The constructor parses the
 * instructions into tracks, each holding one channel of one object with keys in rising time, and
 * gathers the times of all tracks in one set. From those, toXml samples the pose of each shown
 * object at each time, while easing describes the curve for the wrapper. Parsing can add frames to
 * the shared cast, and poses read each actor's firstFile, so the caller must build all animations
 * and then number the files before it calls toXml.
 */
#include "Baker/Spriter/SpriterAnimation.h"

#include <algorithm>
#include <cmath>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

constexpr int kStillLength = 100;  // milliseconds
// An opacity of exactly 0 is read as 1.
constexpr double kInvisible = 0.001;

// Goes by prefix, so BackIn and ElasticInOut count, while BounceOut and SineIn do not.
bool overshoots(const std::string& curve) {
    return curve.starts_with("Back") || curve.starts_with("Elastic");
}

}  // namespace

SpriterAnimation::SpriterAnimation(const Json& source, Cast& cast)
    : source_(source), cast_(cast), length_(source.integer("ms", kStillLength)), times_{0, length_} {
    source.allowKeys({"ms", "loop", "ease", "do", "show", "hide"});
    if (length_ < 1) source.fail("an animation lasts at least a millisecond");
    for (const Actor& actor : cast) shown_.push_back(!actor.hidden);
    // Hiding comes first, so "show" wins where both name an object: hide "*" with show "hat"
    // leaves only the hat. Either overrides the object's own "hidden", for the whole length of the
    // animation.
    for (const std::string verb : {"hide", "show"}) {
        for (const auto actor : select(source.string(verb, ""), source.where)) shown_[actor] = verb == "show";
    }
    if (const Json* lines = source.find("do")) {
        for (const Json& line : lines->isArray() ? lines->children : std::vector{*lines}) {
            for (const auto& text : split(line.string(), ";")) addInstruction(text, line.where);
        }
    }
}

std::vector<std::size_t> SpriterAnimation::select(const std::string& selector, const Location& where) const {
    std::vector<std::size_t> actors;
    for (const auto& name : split(selector, ", ")) {
        const std::size_t before = actors.size();
        for (std::size_t i = 0; i < cast_.size(); ++i) {
            const std::string& own = cast_[i].name;
            // A trailing * matches any name that begins with the rest, so "arm*" finds "arm" and
            // "armLeft".
            if (name.ends_with('*') ? own.starts_with(name.substr(0, name.size() - 1)) : own == name)
                actors.push_back(i);
        }
        if (actors.size() == before && name != "*") throw Error(where, "there is no object '" + name + "'");
    }
    return actors;
}

void SpriterAnimation::addInstruction(const std::string& text, const Location& where) {
    static const std::map<std::string, Channel> kChannels{{"move", Channel::Move},
                                                          {"scale", Channel::Scale},
                                                          {"rotate", Channel::Rotate},
                                                          {"opacity", Channel::Opacity},
                                                          {"image", Channel::Image}};
    const auto words = split(text);
    if (words.size() < 3 || !kChannels.contains(words[1])) {
        throw Error(where, "'" + text + "' is not an object, then move, scale, rotate, opacity or image, then values");
    }
    const Channel channel = kChannels.at(words[1]);
    const int count = static_cast<int>(words.size()) - 2;
    if (channel == Channel::Opacity && count > 1 && overshoots(source_.string("ease", ""))) {
        throw Error(where, "a curve that overshoots makes a changing opacity wrap around");
    }
    // Each image is held for an equal share of the time, while other values are reached at the end.
    const int intervals = channel == Channel::Image ? count : std::max(1, count - 1);
    for (const auto actor : select(words[0], where)) {
        Track& track = tracks_.emplace_back(Track{actor, channel, {}});
        for (int i = 0; i < count; ++i) {
            const std::string& word = words[i + 2];
            const auto colon = word.find(':');
            // With a length of 100, three positions fall at 0, 50 and 100, but four images at 0,
            // 25, 50 and 75. A word such as "30:10" sets its own time instead.
            const int time = colon == word.npos ? length_ * i / intervals
                                                : static_cast<int>(parseNumber(word.substr(0, colon), where));
            // The first key may be at 0, and later ones must come strictly after the one before,
            // which keeps valueAt from dividing by zero. Rounding down can break this too: three
            // images in 2 milliseconds would fall at 0, 0 and 1.
            if (time > length_ || time <= (i == 0 ? -1 : track.keys.back().time)) {
                throw Error(where, "the times of '" + text + "' must rise, within the animation's length");
            }
            // Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole word is the
            // value.
            track.keys.push_back({time, readValue(word.substr(colon + 1), channel, cast_[actor], where)});
            times_.insert(time);
        }
    }
}

Point SpriterAnimation::readValue(const std::string& text, Channel channel, Actor& actor, const Location& where) const {
    if (channel == Channel::Image) {
        if (actor.folder != Actor::Images) throw Error(where, "'" + actor.name + "' is a widget, not an image");
        // The index of a new frame is the size before it is added, so it already points at the
        // place it takes. The actor's own image is 0.
        const auto index = std::ranges::find(actor.frames, text) - actor.frames.begin();
        if (index == std::ssize(actor.frames)) actor.frames.push_back(text);
        return {static_cast<double>(index), 0};
    }
    const auto numbers = parseNumbers(text, where);
    if (numbers.empty() || numbers.size() > 2) throw Error(where, "'" + text + "' is not a value");
    // A single number scales both axes but moves along x only: "2" is 2, 2 for a scale and 2, 0
    // for a move.
    return {numbers[0], numbers.size() == 2 || channel == Channel::Scale ? numbers.back() : 0};
}

Point SpriterAnimation::Track::valueAt(int time) const {
    // The first key later than the time. Before the first key its value holds, and from the last
    // key on the last one does. Between keys at 0 and 100 with values 0 and 10, time 25 gives 2.5,
    // while an image keeps the earlier key's frame.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end() || channel == Channel::Image) return previous.value;
    const double t = static_cast<double>(time - previous.time) / (next->time - previous.time);
    return {std::lerp(previous.value.x, next->value.x, t), std::lerp(previous.value.y, next->value.y, t)};
}

// Tracks change the rest pose rather than replace it: moves and turns add, scales and opacities
// multiply, so a scale of 1 leaves the object as it rests. Several tracks of one channel combine
// in the same way, but the last image track wins.
Actor SpriterAnimation::poseAt(std::size_t actor, int time) const {
    Actor pose = cast_[actor];
    for (const Track& track : tracks_) {
        if (track.actor != actor) continue;
        const Point value = track.valueAt(time);
        switch (track.channel) {
            case Channel::Move: pose.position = {pose.position.x + value.x, pose.position.y + value.y}; break;
            case Channel::Scale: pose.scale = {pose.scale.x * value.x, pose.scale.y * value.y}; break;
            case Channel::Rotate: pose.angle += value.x; break;
            case Channel::Opacity: pose.opacity *= value.x; break;
            case Channel::Image: pose.firstFile = cast_[actor].firstFile + static_cast<int>(value.x); break;
        }
    }
    return pose;
}

Element SpriterAnimation::timeline(std::size_t actor, int id) const {
    Element line{"timeline", {{"id", std::to_string(id)}, {"name", cast_[actor].name}}};
    for (auto time = times_.begin(); time != times_.end(); ++time) {
        const Actor pose = poseAt(actor, *time);
        // Angles are written negated, so a clockwise turn lowers the written angle and needs a
        // spin of -1. The last key has no next pose to compare with and gets 1.
        const bool turnsClockwise =
            std::next(time) != times_.end() && poseAt(actor, *std::next(time)).angle > pose.angle;
        const Element object{"object",
                             {{"folder", std::to_string(pose.folder)},
                              {"file", std::to_string(pose.firstFile)},
                              {"x", formatNumber(pose.position.x * kSpriterScale)},
                              {"y", formatNumber(pose.position.y * kSpriterScale)},
                              {"pivot_x", formatNumber(pose.pivot.x)},
                              {"pivot_y", formatNumber(pose.pivot.y)},
                              {"scale_x", formatNumber(pose.scale.x)},
                              {"scale_y", formatNumber(pose.scale.y)},
                              {"angle", formatNumber(-pose.angle)},
                              {"a", formatNumber(std::clamp(pose.opacity, kInvisible, 1.0))}}};
        line.children.push_back({"key",
                                 {{"id", std::to_string(line.children.size())},
                                  {"time", std::to_string(*time)},
                                  {"spin", turnsClockwise ? "-1" : "1"}},
                                 {object}});
    }
    return line;
}

Element SpriterAnimation::toXml(int id) const {
    Element mainline{"mainline"};
    for (const int time : times_) {
        mainline.children.push_back(
            {"key", {{"id", std::to_string(mainline.children.size())}, {"time", std::to_string(time)}}});
    }
    std::vector<Element> timelines;
    for (std::size_t actor = 0; actor < cast_.size(); ++actor) {
        if (!shown_[actor]) continue;
        // Shown objects are numbered without gaps, but z_index keeps the place in the cast. If the
        // second of three is left out, the third has id 1 and z_index 2.
        const std::string index = std::to_string(timelines.size());
        for (Element& key : mainline.children) {
            // timeline() walks the same set of times, so a key's id here is also its id in the
            // timeline.
            key.children.push_back(
                {"object_ref",
                 {{"id", index}, {"timeline", index}, {"key", key.get("id")}, {"z_index", std::to_string(actor)}}});
        }
        timelines.push_back(timeline(actor, static_cast<int>(timelines.size())));
    }
    // Goes in only now, since the loop above was still adding references to the mainline's keys.
    timelines.insert(timelines.begin(), mainline);
    return {"animation",
            {{"id", std::to_string(id)},
             {"name", source_.key},
             {"length", std::to_string(length_)},
             {"looping", source_.boolean("loop", false) ? "true" : "false"}},
            timelines};
}

Element SpriterAnimation::easing() const {
    // The elastic curves that ease out are left out: they do not end where they should.
    static const auto kCurves = split(
        "EaseIn EaseOut EaseInOut EaseOutIn ElasticIn ElasticInOut BounceIn BounceOut BounceInOut SineIn SineOut "
        "SineInOut BackIn BackOut BackInOut ExponentialIn ExponentialOut ExponentialInOut");
    const std::string curve = source_.string("ease", "");
    if (curve.empty()) return {};
    if (std::ranges::count(kCurves, curve) == 0) source_.at("ease").fail("'" + curve + "' is not a usable curve");
    return {"ease",
            {{"anim_name", source_.key}, {"function", curve}, {"inrate", "2"}, {"outrate", "2"}, {"period", "0.3"}}};
}

}  // namespace baker
