// The input's lines are those of a wave script. Each step of the result is of one kind, and the waves count up.

#include "Classes/Model/Battle/WaveScript.h"
#include "Tests/Fuzz/Harness.h"

namespace ombrelast::fuzzing {

void testInput(std::string_view input) {
    Value lines = Value::array();
    for (const std::string_view line : split(input, "\n")) lines.append(std::string(line));

    int waves = 0;
    for (const WaveElement& step : processWavesArray(lines)) {
        require(step.isMarker() + step.isDelay() + step.isEnemy() == 1, "a step is of one kind");
        if (step.isMarker()) require(step.waveNumber == waves++, "waves are numbered in order");
        require(waves > 0, "a marker comes first");
        require(std::isfinite(step.seconds), "a delay ends");
    }
}

}  // namespace ombrelast::fuzzing
