/*
 * Drives a stb_vorbis decoder over a file held in memory and hands out 16-bit samples in one or
 * two channels.
 */
#include "engine/audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <stdexcept>

namespace engine {

// The decoder reads from these bytes without copying them, so the reader shares their ownership
// while it lives.
VorbisReader::VorbisReader(std::shared_ptr<const std::string> bytes) : _bytes(std::move(bytes)) {
    const auto* data = reinterpret_cast<const unsigned char*>(_bytes->data());
    if (!_bytes->empty()) _decoder = stb_vorbis_open_memory(data, static_cast<int>(_bytes->size()), nullptr, nullptr);
    if (!_decoder) throw std::runtime_error("its file is missing or damaged");

    const stb_vorbis_info info = stb_vorbis_get_info(_decoder);
    _channels = info.channels > 1 ? 2 : 1;
    _rate = static_cast<int>(info.sample_rate);
}

VorbisReader::~VorbisReader() { stb_vorbis_close(_decoder); }

void VorbisReader::Seek(double seconds) {
    if (seconds > 0) {
        // Seeks by frame, not by value: 1.5 seconds at a rate of 44100 is frame 66150.
        stb_vorbis_seek(_decoder, static_cast<unsigned>(seconds * _rate));
    } else {
        stb_vorbis_seek_start(_decoder);
    }
}

std::vector<std::int16_t> VorbisReader::Read(int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * _channels);
    // The length goes in as a count of values, but the result counts frames, hence the
    // multiplication in the resize.
    const int read = stb_vorbis_get_samples_short_interleaved(_decoder, _channels, samples.data(), frames * _channels);
    samples.resize(static_cast<std::size_t>(read) * _channels);
    return samples;
}

}  // namespace engine
