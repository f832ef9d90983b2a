/*
 * Plays single notes through FluidSynth and returns them as one channel. A name is looked up in a
 * list whose order gives the program or drum key, and one shared Sampler then records the note
 * held, then released, before its loudness is evened out. The font stays loaded in a long-lived
 * owner synthesizer, and each note borrows it for a short-lived one. A mutex lets one note play at
 * a time.
 */
#include "Baker/Sound/SoundFont.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "Baker/Core/Text.h"

namespace baker::sound {
namespace {

// In General MIDI order, from program 0 and from key 35.
constexpr std::string_view kInstruments = R"(
    piano bright_piano electric_grand honky_tonk electric_piano fm_piano harpsichord clavinet
    celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer
    drawbar_organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon
    nylon_guitar steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distorted_guitar guitar_harmonics
    acoustic_bass finger_bass picked_bass fretless_bass slap_bass pop_bass synth_bass rubber_bass
    violin viola cello contrabass tremolo_strings pizzicato harp timpani
    strings slow_strings synth_strings slow_synth_strings choir_aahs choir_oohs synth_voice orchestra_hit
    trumpet trombone tuba muted_trumpet french_horn brass_section synth_brass soft_synth_brass
    soprano_sax alto_sax tenor_sax baritone_sax oboe english_horn bassoon clarinet
    piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina
    square_lead saw_lead calliope chiff charang voice_lead fifths bass_lead
    fantasia warm_pad polysynth choir_pad bowed_pad metal_pad halo_pad sweep_pad
    rain soundtrack crystal atmosphere brightness goblins echoes star_theme
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle_bell agogo steel_drums woodblock taiko melodic_tom synth_drum reverse_cymbal)";
constexpr std::string_view kDrums = R"(
    deep_kick kick side_stick snare clap tight_snare floor_tom closed_hat high_floor_tom pedal_hat low_tom open_hat
    mid_tom high_mid_tom crash high_tom ride china_cymbal ride_bell tambourine splash_cymbal cowbell dark_crash
    vibraslap dark_ride high_bongo low_bongo mute_conga open_conga low_conga high_timbale low_timbale high_agogo
    low_agogo cabasa maracas short_whistle long_whistle short_guiro long_guiro claves high_woodblock low_woodblock
    mute_cuica open_cuica mute_triangle open_triangle)";
constexpr int kFirstDrumKey = 35;
// The bank where FluidSynth finds the percussion of a General MIDI font.
constexpr int kDrumBank = 128;
constexpr int kVelocity = 100;

constexpr double kDrumSeconds = 1.2;
constexpr double kLongestReleaseSeconds = 0.8;
constexpr double kCutOffSeconds = 0.15;
constexpr int kVoicesPerNote = 16;
constexpr int kBlockSamples = 256;

using Settings = std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)>;
using Synth = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)>;

bool isSounding(const Synth& synth) {
    return fluid_synth_get_active_voice_count(synth.get()) > 0;
}

// `seconds` is the length the whole note may reach, not an amount to add, so a second call carries
// on from the first. Whole blocks are written, so 1.2 seconds, 52920 samples, can come out as
// 52992. Recording stops early once no voice is left.
void recordUntil(const Synth& synth, Signal& note, double seconds) {
    while (note.size() < samplesIn(seconds) && isSounding(synth)) {
        float left[kBlockSamples];
        float right[kBlockSamples];
        fluid_synth_write_float(synth.get(), kBlockSamples, left, 0, 1, right, 0, 1);
        for (int i = 0; i < kBlockSamples; ++i) note.push_back(left[i] + right[i]);
    }
}

/// Holds the sound font, decoding an instrument's samples when it is first played.
class Sampler {
public:
    static Sampler& shared() {
        // Built on the first call, once, even when several threads arrive together.
        static Sampler sampler;
        return sampler;
    }

    Signal play(int bank, int program, int key, double seconds, const Location& where) {
        // Held for the whole note, since the owner, its font and the settings are shared by all
        // callers.
        const std::scoped_lock lock(mutex_);
        // A synthesizer's voices keep traces of earlier notes, so each note gets a new one that borrows the font.
        const Synth synth = makeSynth();
        if (!synth || fontId_ == FLUID_FAILED) throw Error(where, "cannot load the sound font " OMBRELAST_SOUND_FONT);
        // With dynamic loading, samples are dropped when no channel uses their preset. Pinning
        // keeps them in memory after this note's synthesizer is gone.
        fluid_synth_pin_preset(owner_.get(), fontId_, bank, program);
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(owner_.get(), fontId_);
        // Adding the font gives it an id in the new synthesizer, and the program is chosen by that
        // id rather than by fontId_.
        fluid_synth_program_select(synth.get(), 0, fluid_synth_add_sfont(synth.get(), font), bank, program);

        Signal note;
        fluid_synth_noteon(synth.get(), 0, key, kVelocity);
        recordUntil(synth, note, seconds);
        fluid_synth_noteoff(synth.get(), 0, key);
        recordUntil(synth, note, seconds + kLongestReleaseSeconds);
        // A note that died away by itself needs no fade; one still sounding at the limit would end
        // in a click.
        if (isSounding(synth)) fadeEnds(note, 0, kCutOffSeconds);
        // A synthesizer deletes the fonts it still holds when it is destroyed, so the borrowed one
        // must be taken out first.
        fluid_synth_remove_sfont(synth.get(), font);
        return note;
    }

private:
    // The settings must be in place before a synthesizer is made from them, and dynamic loading
    // before the font is read. A failed load does not throw here; it leaves fontId_ at
    // FLUID_FAILED, and play() reports that with the line that wanted the note.
    Sampler() {
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.polyphony", kVoicesPerNote);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings_.get(), feature, 0);
        }
        owner_ = makeSynth();
        if (owner_) fontId_ = fluid_synth_sfload(owner_.get(), OMBRELAST_SOUND_FONT, 1);
    }

    Synth makeSynth() const { return {new_fluid_synth(settings_.get()), delete_fluid_synth}; }

    std::mutex mutex_;
    // Declared before owner_ so that it is destroyed after it: a synthesizer must not outlive its
    // settings.
    Settings settings_{new_fluid_settings(), delete_fluid_settings};
    Synth owner_{nullptr, delete_fluid_synth};
    int fontId_ = FLUID_FAILED;
};

// The place in the list is the number sent to the synthesizer: violin is at 40, so it is program
// 40. Inserting or removing a name shifts all those after it.
int indexOf(const std::string& name, const std::vector<std::string>& names, const Location& where) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error(where, "the sound font has no '" + name + "'");
    return static_cast<int>(found - names.begin());
}

}  // namespace

Signal playInstrument(const std::string& instrument, int key, double seconds, const Location& where) {
    static const std::vector<std::string> kNames = split(kInstruments);
    Signal note = Sampler::shared().play(0, indexOf(instrument, kNames, where), key, seconds, where);
    // A key that no sample covers starts no voice, so the recording comes back empty and its peak
    // is 0.
    if (peakOf(note) == 0) throw Error(where, "key " + std::to_string(key) + " is out of range for " + instrument);
    equalizeLoudness(note);
    return note;
}

Signal playDrum(const std::string& drum, const Location& where) {
    static const std::vector<std::string> kNames = split(kDrums);
    Signal hit =
        Sampler::shared().play(kDrumBank, 0, kFirstDrumKey + indexOf(drum, kNames, where), kDrumSeconds, where);
    equalizeLoudness(hit);
    return hit;
}

}  // namespace baker::sound
