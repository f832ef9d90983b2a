#pragma once

// The game's music and effects, and the player's two switches for them.
//
// A bare file name is an effect in Sounds/SFX or a song in Sounds/Music; a name with a folder lies in the data folder,
// and a full path stands as it is:
//
//     SoundManager::playEffect("cannon_fired.mp3", SOUND_FX_GROUP::Weapons);
//     SoundManager::playNotRepeatingRandomEffect("enemy_death_%d.mp3", {1, 4}, SOUND_FX_GROUP::General);

#include "Classes/Application/Utilities/CCRange.h"
#include "Classes/Prelude.h"

namespace ombrelast {

/// Decides how soon an effect may be heard again. One never played counts as played when the game started.
enum class SOUND_FX_GROUP {
    General = 0,    ///< 0.3 s
    Events = 1,     ///< 0.3 s
    Weapons = 2,    ///< 0.2 s
    Voices = 3,     ///< 3 s
    Sparse = 4,     ///< 1.5 s
    Host = 5,       ///< at once, played by the host
    Interface = 6,  ///< at once
};

/// A level's theme has three branches of rising intensity, each a handful of short tracks called blocks.
enum class BranchType { Calm = 0, Battle = 1, Intense = 2 };

enum class SoundState { Stopped = 0, Playing = 1, Paused = 2 };

namespace SoundManager {

/// Reads the player's switches, and forgets what was played.
void initialize();

// Effects

/// The wait for a repeat is kept for each `key`, which is the name unless given.
void playEffect(const std::string& name, SOUND_FX_GROUP group = SOUND_FX_GROUP::Interface, const std::string& key = {});
/// The click of a button.
void playClick();

/// `pattern` holds a "%d" (or "%i", or "%02d") and `numbers` is (first, last).
std::string randomEffect(const std::string& pattern, CCRange numbers);
/// Never the pattern's previous pick, while there is a choice.
std::string notRepeatingRandomEffect(const std::string& pattern, CCRange numbers);
/// `key` is the pattern unless given.
void playRandomEffect(const std::string& pattern, CCRange numbers, SOUND_FX_GROUP group, const std::string& key = {});
void playNotRepeatingRandomEffect(const std::string& pattern, CCRange numbers, SOUND_FX_GROUP group,
                                  const std::string& key = {});
/// Ends every wait for a repeat.
void resetSoundRepeatCounter();

/// Does nothing when that sound is looping already.
void playLoopingSound(const std::string& name);
void stopLoopingSound(const std::string& name);
void stopAllLoopingSounds();
void pauseAllLoopingSounds();
void resumeAllLoopingSounds();
void removeAllLoopingSounds();

bool soundFXEnabled();
void setSoundFXEnabled(bool enabled);
void setEffectsVolume(float volume);
/// Despite its name it sets the effects' volume, whether they are on or not, as it always has; nothing calls it.
void setMusicVolume(float volume);
/// The player keeps no state of looping sounds to change, so this changes nothing.
void modifyLoopingSound(const std::string& name, const std::string& newName, float pitch, float pan, float gain);
/// The player cannot tell; the host can, through `requestEffectPlaying`.
bool isEffectPlaying(const std::string& name);

void preloadEffect(const std::string& name);
void unloadEffect(const std::string& name);
void preloadEffects(const std::vector<std::string>& names);
void unloadEffects(const std::vector<std::string>& names);
void stopEffect(EffectId id);

/// These two reach the host's effects as well. Pausing also sets the sound state to `Paused`.
void pauseAllEffects();
void resumeAllEffects();
/// Stops the host's effects.
void stopAllPausedEffects();
/// The host answers with "responsePlaying".
void requestEffectPlaying(const std::string& name);

// Songs

/// Leaves any theme. While music is off the song is only remembered.
void playMusic(const std::string& song, bool loop = true);
/// Leaves any theme, and has the host play the tracks in turn, for ever.
void playArrayMusicContinue(const std::vector<std::string>& tracks);
/// Stops what `playArrayMusicContinue` started.
void stopArrayMusicContinue();
void pauseMusic();
void resumeMusic();
void stopMusic();

bool musicEnabled();
/// Switching on, also when it was on, starts or resumes the music that suits the moment.
void setMusicEnabled(bool enabled);
SoundState getSoundCurrentState();
/// The full path last started as music; empty for none.
const std::string& currentSong();
void setCurrentSong(const std::string& song);
/// Makes the boss's song start afresh, and not resume, the next time music is switched on.
void setLoadMusicWithBoss(bool reload);

// The music player itself, regardless of the switch and the sound state.
void playBackGroundMusic(const std::string& song, bool loop);
void stopBackGroundMusic();
void pauseBackGroundMusic();
void resumeBackgroundMusic();
bool isBackgroundMusicPlaying();
/// Songs are streamed when they start, so there is nothing to load, rewind or refuse.
void preloadBackGroundMusic(const std::string& song);
void rewindBackgroundMusic();
bool willPlayBackgroundMusic();

// Themes

void registerStandardBlockSetForTheme(const std::string& theme);
/// `numbers` is (first, last).
void registerBlockRange(CCRange numbers, BranchType branch, const std::string& theme);
/// File names; none for an unknown theme.
std::vector<std::string> blocksForBranchType(BranchType branch, const std::string& theme);
/// The full path of a block; empty when there is no such block.
std::string urlForMusicFromBranchType(BranchType branch, const std::string& theme, int index);

/// Loops the branch's first block. An empty theme is ignored.
void playMusicFromBranch(BranchType branch, const std::string& theme);
/// Coming from the calm branch it plays the new one's first block, otherwise a random one.
void setBranch(BranchType branch);
inline constexpr int kRandomBlock = -1;
void queueNextBlockFromBranchType(BranchType branch, const std::string& theme, int index = kRandomBlock);

BranchType getCurrentBranch();
/// Empty for none.
const std::string& getCurrentTheme();
void setCurrentTheme(const std::string& theme);

// For a music player that chains blocks itself: it asks for the track to follow, and reports its state.
std::string engineExpectsNextUrl();
void engineDidChangeState(SoundState state);

}  // namespace SoundManager
}  // namespace ombrelast
