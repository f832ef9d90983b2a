// Effects: their switch, the wait between repeats, random picks and loops.

#include <map>
#include <unordered_map>

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundFiles.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Extensions/CCDirectorUtils.h"

namespace ombrelast::SoundManager {
namespace {

// Set by the build's configuration: where it is false, isAudible is false whatever the player's
// switch says, although soundFXEnabled may still answer true.
constexpr bool kEffectsAllowed = Configuration::boolForCategory("Audio", "SFXEnabled");
/// Seconds, in the order of `SOUND_FX_GROUP`; the later groups never wait.
constexpr std::array kRepeatIntervals{0.3f, 0.3f, 0.2f, 3.0f, 1.5f};

// The one state that the functions below share. A path stays in loops from the start of its loop
// until stopLoopingSound erases it, and that entry is what keeps the same loop from starting
// twice.
struct Effects {
    bool switchedOn = true;
    /// For each group that waits, the running time at which each key was last played.
    std::array<std::unordered_map<std::string, float>, kRepeatIntervals.size()> lastPlayed;
    std::unordered_map<std::string, int> lastPicks;  // by pattern
    std::map<std::string, EffectId> loops;           // by path
} effects;

EffectPlayer& player() {
    return Audio::shared().effects();
}

bool isAudible() {
    return kEffectsAllowed && effects.switchedOn;
}

float now() {
    return CCDirectorUtils::sharedDirectorUtils().appRunningTime();
}

/// Null for a group that never waits.
float* lastPlayTime(SOUND_FX_GROUP group, const std::string& key) {
    const auto index = static_cast<size_t>(group);
    // Looking a key up also inserts it, with time 0. A voice not yet played is therefore refused
    // while the running time is below 3 s: at 2 s, 2 - 0 < 3. The pointer is good only until
    // resetSoundRepeatCounter replaces the maps.
    return index < kRepeatIntervals.size() ? &effects.lastPlayed[index][effectPath(key)] : nullptr;
}

bool mustWait(SOUND_FX_GROUP group, const std::string& key) {
    const float* last = lastPlayTime(group, key);
    // The null check comes first because the groups without a wait have no entry in
    // kRepeatIntervals, so indexing with them would read past its end.
    return last && now() - *last < kRepeatIntervals[static_cast<size_t>(group)];
}

/// Fills only the last placeholder, and not through printf: the folders of a path may hold a "%" of their own.
std::string withNumber(std::string pattern, int number) {
    const size_t start = pattern.rfind('%');
    if (start == pattern.npos) return pattern;
    // Skips a width and any "l", so that "%d", "%02d" and "%ld" all end at their letter. When
    // something else follows the last "%", the pattern comes back unchanged, and an earlier "%" is
    // not tried.
    const size_t end = pattern.find_first_not_of("0123456789l", start + 1);
    if (end == pattern.npos || (pattern[end] != 'd' && pattern[end] != 'i')) return pattern;

    // For "%02d" the text between "%" and "d" is "02", which gives width 2.
    const int width = parseInt(pattern.substr(start + 1, end - start - 1));
    return pattern.replace(start, end + 1 - start, Shared::fixedLengthStringForInteger(number, width));
}

/// One of (first, last), and not `excluded` while there is another.
int drawNumber(CCRange numbers, std::optional<int> excluded = std::nullopt) {
    // The range is read as (first, last) here, so its length field holds the last number and not a
    // count.
    const int first = static_cast<int>(numbers.location);
    const int last = static_cast<int>(numbers.length);
    // A single number, or a reversed pair, leaves no choice: the first is returned even when it is
    // the excluded one.
    if (last <= first) return first;
    if (!excluded || *excluded < first || *excluded > last) return first + randomBelow(last - first + 1);

    // Draws from one number fewer and moves the upper part up by one to close the gap. With (1, 4)
    // and 2 excluded it draws 1 to 3: 1 stays, 2 becomes 3 and 3 becomes 4, so no second draw is
    // needed.
    const int number = first + randomBelow(last - first);
    return number < *excluded ? number : number + 1;
}

}  // namespace

void initializeEffects() {
    // Effects count as on until the player has saved a choice. Loops that are already registered
    // are left alone.
    effects.switchedOn = UserDefaults::shared().getBool(Setting::kEffectsOn, true);
    effects.lastPicks.clear();
    resetSoundRepeatCounter();
}

void playEffect(const std::string& name, SOUND_FX_GROUP group, const std::string& key) {
    if (!isAudible() || name.empty()) return;
    const std::string path = effectPath(name);
    // The host's effects leave before the wait is looked at, so they neither wait nor record a
    // time.
    if (group == SOUND_FX_GROUP::Host) {
        Bridge::shared().send("playEffectOne", Value::dictionary({{"path", path}, {"BuildAPK", "0"}}));
        return;
    }

    const std::string& waitKey = key.empty() ? path : key;
    if (mustWait(group, waitKey)) return;
    // Only an accepted effect records its time, so refused requests do not prolong the wait. In
    // the General group, requests at 1.0, 1.2 and 1.4 s play, are refused, and play again, as 1.4
    // is measured from 1.0.
    if (float* last = lastPlayTime(group, waitKey)) *last = now();
    player().play(path);
}

void playClick() {
    playEffect("button_click.mp3");
}

std::string randomEffect(const std::string& pattern, CCRange numbers) {
    return withNumber(pattern, drawNumber(numbers));
}

std::string notRepeatingRandomEffect(const std::string& pattern, CCRange numbers) {
    // try_emplace stores 0 for a new pattern. isFirst tells that 0 from a real pick; without it a
    // range that includes 0 could not yield 0 the first time.
    const auto [pick, isFirst] = effects.lastPicks.try_emplace(pattern);
    pick->second = isFirst ? drawNumber(numbers) : drawNumber(numbers, pick->second);
    return withNumber(pattern, pick->second);
}

void playRandomEffect(const std::string& pattern, CCRange numbers, SOUND_FX_GROUP group, const std::string& key) {
    // With the pattern as the key, all its variants share one wait: just after
    // "enemy_death_1.mp3", "enemy_death_3.mp3" has to wait too.
    playEffect(randomEffect(pattern, numbers), group, key.empty() ? pattern : key);
}

void playNotRepeatingRandomEffect(const std::string& pattern, CCRange numbers, SOUND_FX_GROUP group,
                                  const std::string& key) {
    const std::string& waitKey = key.empty() ? pattern : key;
    // The wait is tested before the draw, so that a refused request does not replace the
    // remembered pick with one that was never heard. playEffect tests it again under the same key.
    if (!mustWait(group, waitKey)) playEffect(notRepeatingRandomEffect(pattern, numbers), group, waitKey);
}

void resetSoundRepeatCounter() {
    effects.lastPlayed = {};
}

void playLoopingSound(const std::string& name) {
    const std::string path = effectPath(name);
    // A loop asked for while effects are off is not remembered, so switching them on later does
    // not start it.
    if (isAudible() && !path.empty() && !effects.loops.contains(path)) effects.loops[path] = player().play(path, true);
}

void stopLoopingSound(const std::string& name) {
    // The path must be made before the erase: stopAllLoopingSounds passes a reference to the map's
    // own key, which the erase destroys.
    const std::string path = effectPath(name);
    if (effects.loops.erase(path) > 0) player().unload(path);
}

// Each round must remove an entry or the loop would not end. That holds because the keys are full
// paths, which effectPath leaves as they are.
void stopAllLoopingSounds() {
    while (!effects.loops.empty()) stopLoopingSound(effects.loops.rbegin()->first);
}

void pauseAllLoopingSounds() {
    // This addresses the whole player and not just the paths in loops.
    player().pauseAll();
}

void resumeAllLoopingSounds() {
    if (!isAudible()) return;
    // The id is taken by reference, so the restarted sound's id replaces the old one in the map.
    for (auto& [path, id] : effects.loops) {
        player().stop(id);  // or it would be heard twice once effects resume
        id = player().play(path, true);
    }
}

void removeAllLoopingSounds() {
    stopAllLoopingSounds();
}

bool soundFXEnabled() {
    return effects.switchedOn;
}

void setSoundFXEnabled(bool enabled) {
    // The choice is saved first, for initializeEffects to read at the next start. Switching off
    // also empties loops, or playLoopingSound would later take those sounds for still playing.
    // Switching on restarts nothing.
    UserDefaults::shared().setBool(Setting::kEffectsOn, enabled);
    effects.switchedOn = enabled;
    if (enabled) return;
    player().stopAll();
    stopAllLoopingSounds();
}

void setEffectsVolume(float volume) {
    // A volume given while effects are off is dropped, not kept for later.
    if (isAudible()) player().setVolume(volume);
}

void setMusicVolume(float volume) {
    player().setVolume(volume);
}

void modifyLoopingSound(const std::string&, const std::string&, float, float, float) {}

bool isEffectPlaying(const std::string&) {
    return false;
}

void preloadEffect(const std::string& name) {
    if (isAudible()) player().preload(effectPath(name));
}

void unloadEffect(const std::string& name) {
    if (isAudible()) player().unload(effectPath(name));
}

void preloadEffects(const std::vector<std::string>& names) {
    for (const std::string& name : names) preloadEffect(name);
}

void unloadEffects(const std::vector<std::string>& names) {
    for (const std::string& name : names) unloadEffect(name);
}

void stopEffect(EffectId id) {
    player().stop(id);
}

void resumeAllEffects() {
    player().resumeAll();
    Bridge::shared().send("resumeAllEffectOne");
}

void stopAllPausedEffects() {
    Bridge::shared().send("forceStopAllEffectOne");
}

void requestEffectPlaying(const std::string& name) {
    Bridge::shared().send("isPlayingEffect", Value::dictionary({{"path", effectPath(name)}}));
}

}  // namespace ombrelast::SoundManager
