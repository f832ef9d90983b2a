/*
 * Encodes a recording to MP3 in memory through LAME, at a constant bit rate chosen by the number
 * of channels. A failed setup or a negative result while encoding becomes an Error that names the
 * recording. The order is fixed: encode, flush, then write the finished header over the start of
 * the bytes.
 */
#include "Baker/Sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace baker::sound {
namespace {

constexpr int kMonoKilobits = 96;
constexpr int kStereoKilobits = 160;
constexpr int kEffort = 5;                    // 0 is the slowest, 9 the fastest
constexpr std::size_t kReserveBytes = 16384;  // more than the header and a flush need

using Encoder = std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)>;

Encoder openEncoder(int channels) {
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) return encoder;
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), channels);
    lame_set_mode(encoder.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(encoder.get(), channels == 1 ? kMonoKilobits : kStereoKilobits);
    lame_set_quality(encoder.get(), kEffort);
    // The settings are checked together here; if they are refused the caller gets a null encoder
    // and must test for it.
    if (lame_init_params(encoder.get()) < 0) encoder.reset();
    return encoder;
}

}  // namespace

std::string encodeMp3(const Recording& recording, const Location& where) {
    // Opening an encoder rewrites tables that all of LAME's encoders share.
    static std::mutex mutex;
    // Declared before the encoder, so it is still held when lame_close runs.
    const std::scoped_lock lock(mutex);

    const auto checked = [&](int result) {
        if (result < 0) throw Error(where, "cannot encode " + recording.name);
        return result;
    };
    const Encoder encoder = openEncoder(static_cast<int>(recording.channels.size()));
    checked(encoder ? 0 : -1);

    const Signal& left = recording.channels.front();
    // With a single channel this is the same signal as `left`.
    const Signal& right = recording.channels.back();
    std::vector<unsigned char> bytes(left.size() + kReserveBytes);
    const int room = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), left.data(), right.data(),
                                                     static_cast<int>(left.size()), bytes.data(), room));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, room - size));
    // The first frame was reserved during encoding and is filled in now that the totals are known.
    // It replaces bytes in place, so `size` does not change.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace baker::sound
