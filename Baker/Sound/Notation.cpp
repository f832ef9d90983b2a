/*
 * Turns written notes and chord symbols into key numbers and timed notes. One routine strips the
 * letter and accidental off the front of a text, and the three notations then read what is left in
 * their own way: octave marks, a chord quality or an octave digit. A melody keeps its step count
 * and whether a note is sounding between calls, so bars must be appended in playing order. Text
 * that does not parse throws an Error with its place in the script.
 */
#include "Baker/Sound/Notation.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Baker/Core/Text.h"

namespace baker::sound {
namespace {

constexpr int kOctave = 12;
constexpr int kMiddleC = 60;
constexpr int kMinorThird = 3;

int pitchClass(int key) {
    // The remainder of a negative number is negative in C++, so a turn is added: -1 becomes 11,
    // not -1.
    return (key % kOctave + kOctave) % kOctave;
}

/// Takes a letter and its accidental off the front of `text` and answers the semitones above C.
int takePitch(std::string_view& text, const Location& where) {
    // A letter's position is its distance from C in semitones: E is at 4, F at 5, B at 11. The
    // result may leave 0 to 11, as "Cb" gives -1 and "B#" gives 12.
    constexpr std::string_view kLetters = "C D EF G A B";
    const std::size_t letter =
        text.empty() ? kLetters.npos
                     : kLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.front()))));
    if (letter == kLetters.npos) throw Error(where, "'" + std::string(text) + "' is not a note");
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int parseKey(const std::string& word, const Location& where) {
    std::string_view marks = word;
    // "Bb," is 60 + 11 - 1, then an octave down: 58. Only the first character's case counts, so
    // "bb" is B flat an octave above "Bb".
    int key = kMiddleC + takePitch(marks, where) + (word.front() >= 'a' ? kOctave : 0);
    for (const char mark : marks) {
        if (mark != '\'' && mark != ',') throw Error(where, "'" + word + "' is not a note");
        key += mark == ',' ? -kOctave : kOctave;
    }
    return key;
}

}  // namespace

void Melody::append(const std::vector<std::string>& words, const Location& where) {
    for (const std::string& word : words) {
        const std::vector<std::string> shares = split(word, "/");
        double start = steps_++;
        for (const std::string& share : shares) {
            const double length = 1.0 / shares.size();
            if (share == "-") {
                // A hold lengthens the latest note even when that began in an earlier bar. After a
                // rest, or before the first note, it only takes up time.
                if (sounding_) notes_.back().length += length;
            } else if (share == ".") {
                sounding_ = false;
            } else {
                notes_.push_back({start, length, {}});
                for (const std::string& key : split(share, "+")) notes_.back().keys.push_back(parseKey(key, where));
                sounding_ = true;
            }
            start += length;
        }
    }
}

Chord::Chord(std::string_view symbol, const Location& where) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"dim", {0, 3, 6}}};
    std::string_view quality = symbol;
    root_ = takePitch(quality, where);
    const auto found = kQualities.find(quality);
    if (found == kQualities.end()) throw Error(where, "'" + std::string(symbol) + "' is not a chord");
    intervals_ = found->second;
}

std::vector<int> Chord::keysFor(char sign, int lowest) const {
    // Finds the first key at or above `lowest` with the chord's root. From 52, a root of C gives
    // 52 + 8 = 60.
    const int root = lowest + pitchClass(root_ - lowest);
    switch (sign) {
        case '1': return {root};
        case '3': return {root + intervals_[1]};
        case '5': return {root + intervals_[2]};
        case '8': return {root + kOctave};
        case 't': return {root + intervals_[1] + kOctave};
        case 'v': return {root + intervals_[2] - kOctave};
        case 'x': break;
        default: return {};
    }
    std::vector<int> keys;
    // Folds the chord's tones into the octave from `lowest`, so the root need not be at the
    // bottom: C major from 52 gives 52, 55 and 60.
    for (const int interval : intervals_) keys.push_back(lowest + pitchClass(root_ + interval - lowest));
    std::ranges::sort(keys);
    return keys;
}

int Chord::harmonyBelow(int key) const {
    // Over C major, 64 starts at 61 and stops at 60, while 60 starts at 57 and stops at 55. The
    // search ends within an octave because the qualities all include the root.
    key -= kMinorThird;
    while (std::ranges::count(intervals_, pitchClass(key - root_)) == 0) --key;
    return key;
}

int parseNumberedKey(std::string_view text, const Location& where) {
    const int pitch = takePitch(text, where);
    if (text.size() != 1 || text[0] < '0' || text[0] > '8') throw Error(where, "an octave is a digit from 0 to 8");
    return pitch + (text[0] - '0' + 1) * kOctave;
}

}  // namespace baker::sound
