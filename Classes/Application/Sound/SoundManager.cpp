// Songs, themes and the music switch. The effects are in SoundManagerEffects.cpp.

#include "Classes/Application/Sound/SoundManager.h"

#include <map>

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Sound/SoundFiles.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast::SoundManager {
namespace {

// Fixed when the program is built, unlike the player's own switch in `music.switchedOn`.
constexpr bool kMusicAllowed = Configuration::boolForCategory("Audio", "MusicEnabled");
constexpr std::string_view kBossSong = "boss_music.mp3";
constexpr int kNoBlock = -1;
constexpr const char* kBlockExtension = "mp3";

constexpr std::pair<std::string_view, const char*> kThemeAbbreviations[] = {
    {"Tropical", "trop"}, {"Tropical2", "trop2"}, {"Undead", "und"},
    {"Swamp", "swp"},     {"Pirates", "pir"},     {"Temple", "temp"}};

// What the functions below share. A theme that is not empty means music made of blocks, chosen by
// branch; an empty one means a single song. The block numbers are positions in a list of files,
// counted from 0.
struct Music {
    bool switchedOn = true;
    SoundState state = SoundState::Stopped;
    std::string song;
    // The path that `engineExpectsNextUrl` answers.
    std::string nextTrack;
    std::string theme;
    BranchType branch = BranchType::Calm;
    int lastBlock = kNoBlock;
    int nextBlock = kNoBlock;
    // Good for one use: `continuePausedMusic` clears it as it reads it.
    bool restartsBossSong = false;
    // Asks the next report of playing to make the single song its own successor.
    bool repeatsTrack = false;
    /// File names by theme and branch letter.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> blocks;
} music;

MusicPlayer& player() {
    return Audio::shared().music();
}

bool isAudible() {
    return kMusicAllowed && music.switchedOn;
}

/// The branch's letter in the names of block files.
const char* letterOf(BranchType branch) {
    return branch == BranchType::Battle ? "b" : branch == BranchType::Intense ? "c" : "a";
}

const char* abbreviationOf(std::string_view theme) {
    for (const auto& [name, abbreviation] : kThemeAbbreviations) {
        if (name == theme) return abbreviation;
    }
    // Themes without an entry share this prefix, as in "default_a1.mp3".
    return "default";
}

int randomBlockOtherThan(int last, int count) {
    // With a single block the loop below could never find another. With none, 0 is answered too,
    // and `urlForMusicFromBranchType` turns it into an empty path.
    if (count <= 1) return 0;
    int block = last;
    while (block == last) block = randomBelow(count);
    return block;
}

bool wavesHaveStarted() {
    return WaveManager::shareManager().getWavesStarted();
}

std::string themeOfLevel() {
    const MapScene* level = GameLogic::sharedLogic().getMapScene();
    return level ? level->getMusicTheme() : "";
}

// Used when the music is switched on without being paused. A boss song, or any song before the
// waves have started, is played again from its beginning; otherwise the battle music of the theme
// takes over.
void startMusicAfresh() {
    if (music.song.empty()) return;
    if (!music.song.ends_with(kBossSong) && wavesHaveStarted()) {
        if (!music.theme.empty()) {
            // Passing through Calm makes `setBranch` open with the first battle block. Coming from
            // another branch, it would draw a random one.
            playMusicFromBranch(BranchType::Calm, music.theme);
            setBranch(BranchType::Battle);
            return;
        }
        if (const std::string theme = themeOfLevel(); !theme.empty()) {
            playMusicFromBranch(BranchType::Battle, theme);
            return;
        }
    }
    // A level's calm block keeps its theme, which the battle music is yet to come from.
    const std::string theme = music.song.ends_with(kBossSong) ? "" : music.theme;
    playMusic(music.song);
    // `playMusic` clears the theme, hence the copy taken before it and put back after it.
    music.theme = theme;
}

void continuePausedMusic() {
    if (music.song.ends_with(kBossSong)) {
        if (std::exchange(music.restartsBossSong, false)) {
            playMusic(music.song);
        } else {
            resumeMusic();
        }
        return;
    }
    setBranch(wavesHaveStarted() ? BranchType::Battle : BranchType::Calm);
    // A single song has no branch to go on with.
    if (music.theme.empty() && !music.song.empty()) resumeMusic();
}

}  // namespace

void initialize() {
    // The music counts as switched on until the player has chosen otherwise.
    music.switchedOn = UserDefaults::shared().getBool(Setting::kMusicOn, true);
    music.state = SoundState::Stopped;
    initializeEffects();
}

void playMusic(const std::string& song, bool loop) {
    // Comes before the checks, so even an empty song ends the use of a theme.
    music.theme.clear();
    if (song.empty() || !kMusicAllowed) return;

    music.song = songPath(song);
    // With the switch off the song is still remembered, as stopped, so that `setMusicEnabled` can
    // start it later.
    music.state = music.switchedOn ? SoundState::Playing : SoundState::Stopped;
    if (music.switchedOn) player().play(music.song, loop);
    // A looping song follows itself. One that does not loop leaves the next track as it was.
    if (loop) music.nextTrack = music.song;
}

void playArrayMusicContinue(const std::vector<std::string>& tracks) {
    music.theme.clear();
    if (!kMusicAllowed) return;

    Value paths = Value::array();
    for (const std::string& track : tracks) paths.append(songPath(track));
    // The host plays this list itself, so the song and state kept here do not change.
    Bridge::shared().send("playArrayMusicContinue", Value::dictionary({{"dictArrMusic", paths}, {"APK", "0"}}));
}

void stopArrayMusicContinue() {
    Bridge::shared().send("stopArrayMusicContinue");
}

void pauseMusic() {
    // Music that is not playing keeps its state, so that a later `resumeMusic` does not start
    // something that was stopped.
    if (!kMusicAllowed || !player().isPlaying()) return;
    music.state = SoundState::Paused;
    player().pause();
}

void resumeMusic() {
    if (!isAudible() || music.state != SoundState::Paused) return;
    player().resume();
    music.state = SoundState::Playing;
}

void stopMusic() {
    // The state is replaced as it is read, so a second call does not reach the player.
    if (std::exchange(music.state, SoundState::Stopped) != SoundState::Stopped) player().stop();
}

void pauseAllEffects() {
    music.state = SoundState::Paused;
    Audio::shared().effects().pauseAll();
    Bridge::shared().send("forcePauseAllEffectOne");
}

bool musicEnabled() {
    return music.switchedOn;
}

void setMusicEnabled(bool enabled) {
    UserDefaults::shared().setBool(Setting::kMusicOn, enabled);
    // Has to be set before the music is continued or started, since `isAudible` and `playMusic`
    // read it.
    music.switchedOn = enabled;
    if (!enabled) {
        pauseMusic();
    } else if (music.state == SoundState::Paused) {
        continuePausedMusic();
    } else {
        startMusicAfresh();
    }
}

SoundState getSoundCurrentState() {
    return music.state;
}

const std::string& currentSong() {
    return music.song;
}

void setCurrentSong(const std::string& song) {
    // Records the path without playing it; `startMusicAfresh` picks it up when the music is
    // switched on.
    music.song = songPath(song);
}

void setLoadMusicWithBoss(bool reload) {
    music.restartsBossSong = reload;
}

void playBackGroundMusic(const std::string& song, bool loop) {
    // Goes straight to the player, past the switch and the state, which are the caller's to check.
    // An empty path leaves the current music alone.
    if (!song.empty()) player().play(songPath(song), loop);
}

void stopBackGroundMusic() {
    player().stop();
}

void pauseBackGroundMusic() {
    player().pause();
}

void resumeBackgroundMusic() {
    player().resume();
}

bool isBackgroundMusicPlaying() {
    return player().isPlaying();
}

void preloadBackGroundMusic(const std::string&) {}

void rewindBackgroundMusic() {}

bool willPlayBackgroundMusic() {
    return true;
}

void registerStandardBlockSetForTheme(const std::string& theme) {
    // The ranges give first and last numbers, so a theme gets four calm, six battle and four
    // intense blocks.
    registerBlockRange({1, 4}, BranchType::Calm, theme);
    registerBlockRange({1, 6}, BranchType::Battle, theme);
    registerBlockRange({1, 4}, BranchType::Intense, theme);
}

void registerBlockRange(CCRange numbers, BranchType branch, const std::string& theme) {
    std::vector<std::string>& files = music.blocks[{theme, letterOf(branch)}];
    // `length` is read as the last number, not as a count: {1, 4} adds blocks 1 to 4. Files are
    // appended, so registering a range twice lists it twice.
    for (unsigned number = numbers.location; number <= numbers.length; ++number) {
        files.push_back(
            format("%s_%s%d.%s", abbreviationOf(theme), letterOf(branch), static_cast<int>(number), kBlockExtension));
    }
}

std::vector<std::string> blocksForBranchType(BranchType branch, const std::string& theme) {
    // Looks the key up with `find`, as the index operator would add an empty entry for an unknown
    // theme.
    const auto found = music.blocks.find({theme, letterOf(branch)});
    return found == music.blocks.end() ? std::vector<std::string>() : found->second;
}

std::string urlForMusicFromBranchType(BranchType branch, const std::string& theme, int index) {
    const std::vector<std::string> files = blocksForBranchType(branch, theme);
    if (index < 0 || index >= std::ssize(files)) return {};
    // The index counts from 0 and the file numbers from 1: index 2 of Tropical's battle branch is
    // "Sounds/Music/Tropical/trop_b3.mp3", before the path is completed.
    return Utils::getPathStoreGame(kMusicFolder + theme + "/" + files[index]);
}

void playMusicFromBranch(BranchType branch, const std::string& theme) {
    if (theme.empty()) return;
    music.branch = branch;
    music.theme = theme;
    // With nothing loaded there is nothing to resume, so switching the music on later has to start
    // afresh.
    if (!player().isLoaded()) music.state = SoundState::Stopped;
    if (!kMusicAllowed) return;

    // Block 0 is about to play, and must be noted before the next one is drawn, so that the draw
    // avoids it.
    music.lastBlock = 0;
    music.song = urlForMusicFromBranchType(branch, theme, 0);
    queueNextBlockFromBranchType(branch, theme);
    if (music.switchedOn) {
        music.state = SoundState::Playing;
        playBackGroundMusic(music.song, true);
    }
}

void queueNextBlockFromBranchType(BranchType branch, const std::string& theme, int index) {
    if (!isAudible()) return;
    const int count = static_cast<int>(blocksForBranchType(branch, theme).size());
    // A given index is taken as it is; a random one differs from the last block whenever there are
    // two or more.
    music.nextBlock = index == kRandomBlock ? randomBlockOtherThan(music.lastBlock, count) : index;
    music.nextTrack = urlForMusicFromBranchType(branch, theme, music.nextBlock);
}

void setBranch(BranchType branch) {
    // The branch is recorded even while nothing can be heard.
    const BranchType previous = std::exchange(music.branch, branch);
    if (!isAudible()) return;

    // From Battle or Intense, a random block other than the last starts at once, even if the
    // branch stays the same. From Calm, the new branch opens with its first block.
    if (previous != BranchType::Calm) {
        queueNextBlockFromBranchType(branch, music.theme);
        playBackGroundMusic(music.nextTrack, true);
        return;
    }
    music.lastBlock = 0;
    const std::string firstBlock = urlForMusicFromBranchType(branch, music.theme, 0);
    if (firstBlock.empty()) return;
    if (music.state != SoundState::Paused) music.state = SoundState::Playing;
    queueNextBlockFromBranchType(branch, music.theme);
    playBackGroundMusic(firstBlock, true);
}

BranchType getCurrentBranch() {
    return music.branch;
}

const std::string& getCurrentTheme() {
    return music.theme;
}

void setCurrentTheme(const std::string& theme) {
    music.theme = theme;
}

std::string engineExpectsNextUrl() {
    if (!wavesHaveStarted()) {
        music.repeatsTrack = true;
    } else if (!music.theme.empty()) {
        const bool intense = GameLogic::sharedLogic().getIntensity() >= 1;
        const BranchType wanted = intense ? BranchType::Intense : BranchType::Battle;
        // Called on a change alone, because `setBranch` starts a block each time. An intensity of
        // 0.8 wants Battle and 1 wants Intense.
        if (wanted != music.branch) setBranch(wanted);
    }
    // Read after any change of branch, which has already put a block of the new branch here.
    return music.nextTrack;
}

void engineDidChangeState(SoundState state) {
    if (state == SoundState::Stopped) music.repeatsTrack = true;
    if (state != SoundState::Playing) return;

    if (!music.theme.empty()) {
        // The draw has to avoid the old last block before that is replaced. If the last was 0 and
        // 3 is drawn, 3 becomes the last, and the next draw avoids it.
        queueNextBlockFromBranchType(music.branch, music.theme);
        music.lastBlock = music.nextBlock;
    } else if (std::exchange(music.repeatsTrack, false)) {
        // The flag is cleared as it is read, so one stop, or one request before the waves,
        // restores the song once.
        music.nextTrack = music.song;
    }
}

}  // namespace ombrelast::SoundManager
