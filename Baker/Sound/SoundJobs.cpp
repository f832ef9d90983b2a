/*
 * Reads a job's source as a script, renders it and writes each recording as an MP3 in the source's
 * folder. Rendering finishes before the first write, so an error in the script leaves nothing
 * written.
 */
#include "Baker/Sound/SoundJobs.h"

#include "Baker/Core/Job.h"
#include "Baker/Core/Text.h"
#include "Baker/Sound/Effects.h"
#include "Baker/Sound/Mp3.h"
#include "Baker/Sound/Score.h"

namespace baker {
namespace {

sound::Script readSource(Job& job) {
    // Included files are also read through the job.
    return sound::readScript(
        job.source(), [&job](const std::string& path, const Location& wantedBy) { return job.read(path, wantedBy); });
}

void writeRecordings(Job& job, const std::vector<sound::Recording>& recordings) {
    for (const sound::Recording& recording : recordings) {
        job.write(folderOf(job.source()) + recording.name + ".mp3", sound::encodeMp3(recording, {job.source()}));
    }
}

}  // namespace

void bakeEffects(Job& job) {
    writeRecordings(job, sound::renderEffects(readSource(job)));
}

void bakeScore(Job& job) {
    writeRecordings(job, sound::renderScore(readSource(job)));
}

}  // namespace baker
