/*
 * Sorts the words of one level text into names, points and options, which the accessors then hand
 * out. Parsing happens once, in the constructor; the accessors check the counts when they are
 * called, and their errors carry the location of the text.
 */
#include "Baker/Maps/Phrase.h"

#include <algorithm>

#include "Baker/Core/Text.h"

namespace baker {

Phrase::Phrase(const Json& text, std::initializer_list<std::string_view> known) : where(text.where) {
    for (const std::string& word : split(text.string())) {
        const std::size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        // Known options are tested before commas, so an option's value may itself hold a comma.
        // With "scale" known, "scale=.8" stores ".8" and a bare "scale" stores "1"; a repeated
        // option keeps its last value.
        if (std::ranges::find(known, key) != known.end()) {
            options[key] = equals == std::string::npos ? "1" : word.substr(equals + 1);
        } else if (equals != std::string::npos) {
            // An '=' marks the word as an option, so a misspelt one fails here and does not pass
            // as a name.
            throw Error(where, "unknown option '" + key + "'");
        } else if (word.find(',') != std::string::npos) {
            const std::vector<double> numbers = parseNumbers(word, where);
            if (numbers.size() != 2) throw Error(where, "'" + word + "' is not a point");
            points.push_back({numbers[0], numbers[1]});
        } else {
            names.push_back(word);
        }
    }
}

double Phrase::number(const std::string& option, double fallback) const {
    return has(option) ? parseNumber(options.at(option), where) : fallback;
}

const std::string& Phrase::name() const {
    if (names.size() != 1) throw Error(where, "one name is needed");
    return names.front();
}

Point Phrase::point() const {
    if (points.size() != 1) throw Error(where, "one point is needed");
    return points.front();
}

const Polyline& Phrase::line() const {
    if (points.size() < 2) throw Error(where, "two or more points are needed");
    return points;
}

std::vector<Ellipse> Phrase::ellipses() const {
    // "120,40 30,20" gives one ellipse around 120,40 with the radii 30 and 20. Four points give
    // two, and both take the same turn.
    if (points.empty() || points.size() % 2 != 0) throw Error(where, "an ellipse is a centre and its two radii");
    std::vector<Ellipse> result;
    for (std::size_t i = 0; i < points.size(); i += 2) {
        if (points[i + 1].x <= 0 || points[i + 1].y <= 0) throw Error(where, "radii must be positive");
        result.push_back({points[i], points[i + 1], number("turn", 0)});
    }
    return result;
}

std::vector<Phrase> phrasesOf(const Json& object, std::string_view key, std::initializer_list<std::string_view> known) {
    std::vector<Phrase> phrases;
    if (const Json* list = object.find(key)) {
        for (const Json& text : list->array()) phrases.emplace_back(text, known);
    }
    return phrases;
}

}  // namespace baker
