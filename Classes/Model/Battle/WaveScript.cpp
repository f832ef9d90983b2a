/*
 * Turns the texts of a level's script into battle steps in two passes. The first parses each text
 * into a Line and draws a wave's toe carrier once the next separator, or the end, closes that
 * wave. The second copies the elements out and puts in the numbered markers. Separators decide
 * which units share a draw, while skippable delays decide the numbering, so the two need not
 * agree.
 */
#include "Classes/Model/Battle/WaveScript.h"

#include <optional>

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

constexpr std::array<std::string_view, 3> kBossClasses = {"LittleFishyEnemy", "WitchDoctorEnemy", "AdmiralEnemy"};
/// Far more than any level has; it keeps a wild number within the range of an int.
constexpr float kLaneLimit = 1000;

/// A line of the file that is a delay or a spawn.
struct Line {
    WaveElement element;
    bool canCarryToes = false;
};

bool isSeparator(std::string_view text) {
    return text.size() > 3 && text.starts_with("###");
}

WaveElement marker(int waveNumber) {
    WaveElement element;
    element.waveNumber = waveNumber;
    return element;
}

std::optional<Line> parseLine(const std::string& text) {
    if (text.size() < 2 || text.starts_with('#')) return std::nullopt;
    std::vector<std::string> tokens = Utils::splitString(text, ';');
    if (tokens.size() != 2 && tokens.size() != 3) {
        reportProblem("A wave script has the malformed line \"%s\"", text.c_str());
        return std::nullopt;
    }
    for (std::string& token : tokens) token = CCClassFromString::trim(token);

    Line line;
    WaveElement& element = line.element;
    if (tokens[0].starts_with("Delay")) {
        element.delayType = tokens[0] == "DelaySkippable" ? DelayType::DelaySkippable : DelayType::Delay;
        element.seconds = parseFloat(tokens[1]);
        return line;
    }
    const bool loot = tokens.size() == 3 && tokens[2] == "Loot";
    element.laneType = loot ? LaneType::Loot : LaneType::Normal;
    element.enemyName = tokens[0];
    // Clamped before the cast, since converting a float beyond int's range is undefined. The cast
    // drops the fraction: "1.9" gives lane 1.
    element.lane = static_cast<int>(std::clamp(parseFloat(tokens[1]), -kLaneLimit, kLaneLimit));
    element.hasToes = loot;  // the whole convoy carries toes
    line.canCarryToes = tokens.size() == 2 && tokens[0].ends_with("Enemy");
    return line;
}

/// When the lot falls on a unit that cannot carry toes, the wave has no carrier.
void drawToeCarrier(std::span<Line> wave) {
    std::vector<Line*> spawns;
    for (Line& line : wave) {
        // One boss anywhere in the wave ends the draw before a random number is used.
        if (line.element.isBoss()) return;
        if (line.element.isEnemy()) spawns.push_back(&line);
    }
    if (spawns.empty()) return;
    // Loot units have a lot too, though they carry toes already.
    Line& drawn = *spawns[randomBelow(static_cast<int>(spawns.size()))];
    if (drawn.canCarryToes) drawn.element.hasToes = true;
}

}  // namespace

bool WaveElement::isBoss() const {
    return Utils::contains(kBossClasses, enemyName);
}

std::vector<WaveElement> processWavesArray(const Value& texts, bool drawToeCarriers) {
    std::vector<Line> lines;
    // An index, not a pointer, because the vector may move as it grows. Lines before the first
    // separator get no draw.
    std::optional<size_t> waveStart;
    const auto closeWave = [&] {
        if (waveStart && drawToeCarriers) drawToeCarrier(std::span(lines).subspan(*waveStart));
    };
    for (const Value& text : texts.items()) {
        if (isSeparator(text.asString())) {
            closeWave();
            waveStart = lines.size();
        } else if (std::optional<Line> line = parseLine(text.asString())) {
            lines.push_back(std::move(*line));
        }
    }
    closeWave();
    if (!waveStart && !lines.empty()) reportProblem("A wave script has no \"###\" line, so no unit carries toes");

    int waves = 0;
    std::vector<WaveElement> elements{marker(waves++)};
    for (const Line& line : lines) {
        elements.push_back(line.element);
        // A spawn, a skippable delay and a spawn become marker 0, spawn, delay, marker 1, spawn. A
        // skippable delay at the very end still adds a marker.
        if (line.element.delayType == DelayType::DelaySkippable) elements.push_back(marker(waves++));
    }
    return elements;
}

}  // namespace ombrelast
