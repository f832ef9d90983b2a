// The commands that look at fields, and the fields that any application has.

#include <cmath>
#include <fstream>
#include <map>
#include <ostream>

#include "Classes/Prelude.h"
#include "Engine/Bridge/Json.h"
#include "Tests/Play/Vocabulary.h"

namespace ombrelast {
namespace {

std::string asJson(const FieldValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    const std::string* text = std::get_if<std::string>(&value);
    return toJson(text ? Value(*text) : Value());
}

/// FIELD OP VALUE. It never holds for a field that has no value at the moment.
class Condition {
public:
    explicit Condition(Line& line) : field_(line.word()), operator_(line.word()), wanted_(line.word()) {
        if (!Field::all().contains(field_)) failCommand("there is no field '" + field_ + "'");
        accepts(std::partial_ordering::equivalent);  // a misspelt operator fails now, and not after the wait
    }

    bool holds(Driver& driver) const {
        const FieldValue value = Field::all()[field_](driver);
        if (const int* number = std::get_if<int>(&value)) return accepts(*number <=> toNumber(wanted_));
        const std::string* text = std::get_if<std::string>(&value);
        return text && accepts(*text <=> wanted_);
    }

    std::string describe(Driver& driver) const { return field_ + " is " + asJson(Field::all()[field_](driver)); }

private:
    bool accepts(std::partial_ordering order) const {
        if (operator_ == "==") return order == 0;
        if (operator_ == "!=") return order != 0;
        if (operator_ == "<") return order < 0;
        if (operator_ == "<=") return order <= 0;
        if (operator_ == ">") return order > 0;
        if (operator_ == ">=") return order >= 0;
        failCommand("'" + operator_ + "' is not a comparison");
    }

    std::string field_;
    std::string operator_;
    std::string wanted_;
};

const Command kExpect("expect", [](Driver& driver, Line& line) {
    const Condition condition(line);
    if (!condition.holds(driver)) failCommand(condition.describe(driver));
});

const Command kUntil("until", [](Driver& driver, Line& line) {
    const Condition condition(line);
    const float patience = line.empty() ? Driver::kPatienceSeconds : line.seconds();
    if (!driver.runUntil([&] { return condition.holds(driver); }, patience)) {
        failCommand(format("after %g s, %s", patience, condition.describe(driver).c_str()));
    }
});

/// The numeric fields as they stood at the last `mark`.
std::map<std::string, int>& marks() {
    static std::map<std::string, int> marked;
    return marked;
}

const Command kMark("mark", [](Driver& driver, Line&) {
    marks().clear();
    for (const auto& [name, read] : Field::all()) {
        if (const FieldValue value = read(driver); const int* number = std::get_if<int>(&value))
            marks()[name] = *number;
    }
});

/// `within P FIELD`: the field is within P % of its value at the last `mark`.
const Command kWithin("within", [](Driver& driver, Line& line) {
    const float percent = line.number();
    const std::string field = line.word();
    if (!Field::all().contains(field)) failCommand("there is no field '" + field + "'");
    const auto marked = marks().find(field);
    if (marked == marks().end()) failCommand("no number of '" + field + "' was marked");
    const FieldValue value = Field::all()[field](driver);
    const int* number = std::get_if<int>(&value);
    if (!number || std::abs(*number - marked->second) > std::abs(marked->second) * percent / 100) {
        failCommand(format("%s is %s, and was %d", field.c_str(), asJson(value).c_str(), marked->second));
    }
});

const Command kState("state", [](Driver& driver, Line&) {
    std::string members;
    for (const auto& [name, read] : Field::all()) {
        const FieldValue value = read(driver);
        if (value == FieldValue()) continue;
        members += (members.empty() ? "" : ", ") + toJson(name) + ": " + asJson(value);
    }
    driver.out() << '{' << members << "}\n";
});

const Field kScene("scene", [](Driver&) {
    const Scene* scene = Director::shared().getRunningScene();
    return scene ? FieldValue(className(typeid(*scene))) : FieldValue();
});
const Field kChangingScene("changingScene", [](Driver&) { return int{Director::shared().isChangingScene()}; });
const Field kObjects("objects", [](Driver&) { return static_cast<int>(Object::liveCount()); });
const Field kProblems("problems", [](Driver&) { return static_cast<int>(problems().size()); });
const Field kFrames("frames", [](Driver& driver) { return driver.frames(); });

/// The process's resident memory in KiB, as the system counts it; nothing where it does not say.
const Field kMemory("memory", [](Driver&) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return FieldValue(static_cast<int>(toNumber(Line(line.substr(6)).word())));
    }
    return FieldValue();
});

/// The file name of the song that is heard, from the game's player or the host's list of menu tracks; "none" in
/// silence.
const Field kMusic("music", [](Driver& driver) {
    const MusicPlayer* players[] = {&Audio::shared().music(), &driver.services().getMusic()};
    for (const MusicPlayer* player : players) {
        if (!player->isPlaying()) continue;
        const std::string track = player->getTrack();
        return FieldValue(track.substr(track.rfind('/') + 1));
    }
    return FieldValue("none");
});

// The host's dialogs: how many there were, and the title of the last.
const Field kDialogs("dialogs", [](Driver& driver) { return static_cast<int>(driver.dialogs().titles.size()); });
const Field kDialog("dialog", [](Driver& driver) {
    const std::vector<std::string>& titles = driver.dialogs().titles;
    return titles.empty() ? FieldValue() : FieldValue(titles.back());
});

}  // namespace
}  // namespace ombrelast
