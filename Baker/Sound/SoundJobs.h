#pragma once

namespace baker {

class Job;

/// An "x.sfx" file gives an MP3 beside it for each of its sounds.
void bakeEffects(Job& job);
/// An "x.score" file gives an MP3 beside it for each of its pieces.
void bakeScore(Job& job);

}  // namespace baker
