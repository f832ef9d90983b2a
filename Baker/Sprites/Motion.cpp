/*
 * Reads a one-line instruction into a selector, a motion type and options, then turns it into
 * functions that write poses frame by frame. The constructor refuses malformed text, so bind works
 * from settled fields and gives each selected group an animator suited to the motion's form. Those
 * animators point into both the Motion and the drawing; except for show and hide, they ask
 * progress where in the motion a frame falls. They receive frames counted from 0, while the text
 * counts from 1, hence the frame + 1 in the arithmetic.
 */
#include "Baker/Sprites/Motion.h"

#include <algorithm>
#include <cmath>

#include "Baker/Core/Text.h"

namespace baker {
namespace {

using Form = MotionType::Form;

/// The alternatives or fragments in a group, looking through the wrappers that a used part brings.
const std::vector<Element>& piecesOf(const Element& group) {
    // A lone g child counts as a wrapper at any depth, so a group whose one real piece is itself a
    // g is looked through as well. The result refers to elements inside the drawing, whose
    // addresses are the keys of the poses.
    const bool isWrapper = group.children.size() == 1 && group.children.front().tag == "g";
    return isWrapper ? piecesOf(group.children.front()) : group.children;
}

Animator together(std::vector<Animator> animators) {
    return [animators = std::move(animators)](int frame, Poses& poses) {
        for (const Animator& animator : animators) animator(frame, poses);
    };
}

}  // namespace

Motion::Motion(std::string_view text, const Location& where) : where_(where) {
    const auto words = split(text);
    if (words.size() < 2) throw Error(where, "'" + std::string(text) + "' needs a group and a motion");
    selector_ = words[0];
    type_ = MotionType::named(words[1]);
    if (!type_) throw Error(where, "unknown motion '" + words[1] + "'");

    std::vector<std::string> arguments;
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        if (word->starts_with('@')) {
            pivot_ = word->substr(1);
        } else if (*word == "loop") {
            loops_ = true;
        } else if (word->find('=') != word->npos) {
            readOption(*word);
        } else {
            arguments.push_back(*word);
        }
    }
    readArguments(arguments);
}

void Motion::readOption(const std::string& word) {
    static const std::map<std::string, Ease> kEases{
        {"in", Ease::In}, {"out", Ease::Out}, {"both", Ease::Both}, {"step", Ease::Step}};
    const std::string name = word.substr(0, word.find('=')), value = word.substr(name.size() + 1);
    if (name == "in") {
        span_ = readRange(value);
    } else if (name == "n") {
        repeats_ = parseNumber(value, where_);
    } else if (name == "phase") {
        phase_ = parseNumber(value, where_);
    } else if (name == "stagger") {
        stagger_ = parseNumber(value, where_);
    } else if (name == "ease" && kEases.contains(value)) {
        ease_ = kEases.at(value);
    } else {
        throw Error(where_, "unknown option '" + word + "'");
    }
}

void Motion::readArguments(const std::vector<std::string>& words) {
    for (const auto& word : words) {
        if (type_->form == Form::Show || type_->form == Form::Hide) {
            for (const auto& range : split(word, ",")) ranges_.push_back(readRange(range));
        } else if (type_->form == Form::Keyframes) {
            // Without a colon, npos + 1 wraps to 0 and the whole word is the value. So 5:10,2 puts
            // (10, 2) at frame 5, while a plain 10 gets frame 0, the mark for evenly spread keys.
            const auto colon = word.find(':');
            const auto value = parseNumbers(word.substr(colon + 1), where_);
            if (value.empty() || value.size() > 2) throw Error(where_, "'" + word + "' is not a keyframe");
            // A single number leaves the second axis at 0, except for scale, where 0 would flatten
            // the group.
            const double second = value.size() == 2 || type_->name == "scale" ? value.back() : 0;
            keys_.push_back({colon == word.npos ? 0 : parseNumber(word.substr(0, colon), where_), {value[0], second}});
        } else {
            for (const double amount : parseNumbers(word, where_)) amounts_.push_back(amount);
        }
    }
    const std::string name(type_->name);
    if (type_->form == Form::Keyframes && keys_.empty()) throw Error(where_, "'" + name + "' needs values");
    // Flip is exempt because its amounts are a page order of any length. Otherwise omitted
    // trailing amounts take the defaults, so burst 50 becomes 50, 90, 0. The animators index
    // amounts_ unchecked and rely on this.
    if (type_->form != Form::Flip && amounts_.size() > type_->amounts.size()) {
        throw Error(where_, "'" + name + "' has too many amounts");
    }
    while (amounts_.size() < type_->amounts.size()) amounts_.push_back(type_->amounts[amounts_.size()]);
}

Motion::FrameRange Motion::readRange(const std::string& text) const {
    // 3-8 reads as two numbers and a lone 5 as the range 5 to 5; both ends are inclusive.
    const auto ends = parseNumbers(replaceAll(text, "-", " "), where_);
    if (ends.empty() || ends.size() > 2 || ends.front() < 1 || ends.back() < ends.front()) {
        throw Error(where_, "'" + text + "' is not a range of frames");
    }
    return {static_cast<int>(ends.front()), static_cast<int>(ends.back())};
}

// The ends stay put at 0 and 1. At 0.5, In gives 0.25, Out 0.75 and Both 0.5, while Step holds 0
// until the end.
double Motion::eased(double t) const {
    switch (ease_) {
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Both: return t * t * (3 - 2 * t);
        case Ease::Step: return std::floor(t + 1e-6);
        case Ease::Linear: break;
    }
    return t;
}

bool Motion::isCyclic() const {
    return loops_ || type_->form == Form::Loop || type_->form == Form::Flip;
}

Motion::FrameRange Motion::span(int frames) const {
    return span_.value_or(FrameRange{1, frames});
}

// Over 8 frames a Once motion divides by 7 and ends on 1, while a cycle divides by 8 and ends on
// 7/8.
double Motion::progress(int frame, int frames, int groupIndex) const {
    const auto [first, last] = span(frames);
    // A cycle's last frame stops one step short of its first, which follows it.
    const int steps = last - first + isCyclic();
    // A one-frame span leaves nothing to divide by, so the motion sits at its start up to that
    // frame and at its end afterwards. For longer spans the clamp holds both ends.
    const double elapsed = steps == 0 ? frame + 1 > first : std::clamp((frame + 1.0 - first) / steps, 0.0, 1.0);
    const double t = elapsed * repeats_ + phase_ + stagger_ * groupIndex;
    // A single cycle that has run out yields 1 instead of wrapping to 0, so drift stays faded out
    // after its span. The margin also wraps a value that rounding left just under a whole number.
    if (isCyclic()) return elapsed == 1 && t == 1 ? 1 : t - std::floor(t + 1e-9);
    // Each repetition keeps its end point: t = 1.5 gives 0.5, and t = 2 gives 2 - ceil(1) = 1.
    return repeats_ > 1 && t > 1 ? t - std::ceil(t - 1) : std::clamp(t, 0.0, 1.0);
}

Point Motion::keyedValue(double progress, int frames) const {
    const auto [first, last] = span(frames);
    // Must agree with the step count in progress, or keys would slip off their frames. In a
    // 9-frame run without loop, a key at frame 5 falls at 4 / 8 = 0.5.
    const double steps = std::max(1, last - first + loops_);
    const double intervals = std::max<double>(1, keys_.size() - !loops_);
    // The index one past the last key stands for the return to the first, at time 1. Three spread
    // keys lie at 0, 0.5 and 1, or at 0, 1/3 and 2/3 when looping.
    const auto timeOf = [&, first = first](std::size_t i) {
        return i == keys_.size() ? 1 : keys_[i].frame > 0 ? (keys_[i].frame - first) / steps : i / intervals;
    };
    if (progress <= timeOf(0)) return keys_.front().value;
    for (std::size_t i = 1; i < keys_.size() + loops_; ++i) {
        if (progress >= timeOf(i)) continue;
        // Progress is known to have reached the previous key here, so the divisor is above zero
        // even when two keys share a frame. Easing acts within each interval, not over the whole
        // motion.
        const double t = eased((progress - timeOf(i - 1)) / (timeOf(i) - timeOf(i - 1)));
        const Point from = keys_[i - 1].value, to = keys_[i % keys_.size()].value;
        return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
    }
    return loops_ ? keys_.front().value : keys_.back().value;
}

Point Motion::pivotOf(const Drawing& drawing, const Element& group) const {
    if (type_->pivot.empty()) return {};
    // The instruction's own pivot wins, then the group's attribute, then the type's default.
    const std::string pivot = pivot_.empty() ? group.get("data-pivot", type_->pivot) : pivot_;
    if (pivot.find_first_of("0123456789") != pivot.npos) {
        const auto point = parseNumbers(pivot, where_);
        if (point.size() != 2) throw Error(where_, "the pivot '" + pivot + "' is not a point");
        return {point[0], point[1]};
    }
    const Box box = drawing.measure(group);
    // Each side replaces one coordinate of the centre: left keeps the vertical middle, bottom-left
    // gives a corner.
    Point point = box.centre();
    for (const auto& side : split(pivot, "-")) {
        if (side == "left" || side == "right") {
            point.x = side == "left" ? box.x : box.x + box.width;
        } else if (side == "top" || side == "bottom") {
            point.y = side == "top" ? box.y : box.y + box.height;
        } else if (side != "center" && side != "centre") {
            throw Error(where_, "unknown pivot '" + pivot + "'");
        }
    }
    return point;
}

Animator Motion::bind(const Drawing& drawing, int frames) const {
    for (const auto& name : split(selector_, ",")) {
        if (!optional_ && drawing.select(name).empty()) throw Error(where_, "the drawing has no group '" + name + "'");
    }
    std::vector<Animator> animators;
    for (const Element* group : drawing.select(selector_)) {
        // The index is the group's place among those selected, by which progress multiplies
        // stagger_.
        animators.push_back(bindGroup(drawing, *group, static_cast<int>(animators.size()), frames));
    }
    return together(std::move(animators));
}

Animator Motion::bindGroup(const Drawing& drawing, const Element& group, int index, int frames) const {
    if (type_->form == Form::Flip) return bindFlip(group, index, frames);
    if (type_->form == Form::Burst) return bindBurst(drawing, group, index, frames);
    if (type_->form == Form::Show || type_->form == Form::Hide) {
        return [this, &group, frames](int frame, Poses& poses) {
            const auto holds = [&](FrameRange range) { return frame + 1 >= range.first && frame + 1 <= range.last; };
            const bool within = ranges_.empty() ? holds(span(frames)) : std::ranges::any_of(ranges_, holds);
            // Show settles the state on every frame, hiding the group outside its ranges, while
            // hide leaves it untouched there. Values are assigned, so a later instruction on the
            // same group overrides.
            if (within || type_->form == Form::Show) poses[&group].shown = within && type_->form == Form::Show ? 1 : -1;
        };
    }
    return [this, &group, index, frames, pivot = pivotOf(drawing, group)](int frame, Poses& poses) {
        const double t = progress(frame, frames, index);
        if (type_->form == Form::Keyframes) {
            const Point value = keyedValue(t, frames);
            type_->displace(t, std::array{value.x, value.y}.data()).applyTo(poses[&group], pivot);
        } else {
            type_->displace(eased(t), amounts_.data()).applyTo(poses[&group], pivot);
        }
    };
}

Animator Motion::bindFlip(const Element& group, int index, int frames) const {
    const auto& pages = piecesOf(group);
    // Page numbers count from 1 and may repeat: flip 1 2 3 2 over 8 frames gives each entry two
    // frames.
    std::vector<double> order = amounts_;
    while (amounts_.empty() && order.size() < pages.size()) order.push_back(order.size() + 1.0);
    if (order.empty() || std::ranges::min(order) < 1 || std::ranges::max(order) > pages.size()) {
        throw Error(where_, "'" + selector_ + "' has " + std::to_string(pages.size()) + " children to flip through");
    }
    return [this, &pages, order, index, frames](int frame, Poses& poses) {
        // The margin keeps rounding from falling back a page, and the cap below handles a progress
        // of exactly 1.
        const auto step = static_cast<std::size_t>(progress(frame, frames, index) * order.size() + 1e-6);
        for (const Element& page : pages) poses[&page].shown = -1;
        poses[&pages[static_cast<std::size_t>(order[std::min(step, order.size() - 1)]) - 1]].shown = 1;
    };
}

Animator Motion::bindBurst(const Drawing& drawing, const Element& group, int index, int frames) const {
    const Point origin = pivotOf(drawing, group);
    std::vector<Animator> fragments;
    for (const Element& piece : piecesOf(group)) {
        const double seed = fragments.size();
        const Point centre = drawing.measure(piece, true).centre();
        const Point away{centre.x - origin.x, centre.y - origin.y};
        // A piece that sits on the pivot has no way of its own to go, so such pieces fan out.
        constexpr double kGoldenAngle = 2.39996;
        const double angle = std::hypot(away.x, away.y) < 0.5 ? seed * kGoldenAngle : std::atan2(away.y, away.x);
        // This gives 0.6 to 1 times the set distance, so 18 to 30 for the default 30.
        const double distance = amounts_[0] * (0.8 + 0.2 * jitter(seed));
        fragments.push_back([=, this, &piece](int frame, Poses& poses) {
            // The flight slows towards its end, while the third amount adds a drop that grows with
            // t squared. After the clamp in applyTo, opacity stays 1 until t = 0.65 and ends at
            // 0.125.
            const double t = progress(frame, frames, index), flown = distance * t * (2 - t);
            Pose flight;
            Displacement{.move = {flown * std::cos(angle), flown * std::sin(angle) + amounts_[2] * t * t},
                         .turn = amounts_[1] * t * jitter(seed + 0.5),
                         .opacity = (1.05 - t) * 2.5}
                .applyTo(flight, centre);
            poses[&piece].outerTransform += flight.transform;
            poses[&piece].opacity *= flight.opacity;
        });
    }
    return together(std::move(fragments));
}

}  // namespace baker
