/*
 * Builds a WAV file in memory: a 44-byte header, field by field, then each sample as a clamped
 * 16-bit integer.
 */
#include "engine/audio/Mix.h"

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr std::uint16_t kSampleBytes = 2;
constexpr std::uint16_t kIntegerFormat = 1;
constexpr std::uint32_t kFormatBytes = 16;
// The RIFF size leaves out its own 8 bytes: 4 for WAVE, 8 + 16 for the format chunk and 8 for the
// data chunk's head.
constexpr std::uint32_t kHeaderBytesAfterSize = 36;
constexpr float kFullScale = 32767;

// The type of each argument sets how many bytes it takes, so it must match the width of its field.
template <class... Numbers>
void AppendLittleEndian(std::string& bytes, Numbers... numbers) {
    const auto append = [&](auto number) {
        for (std::size_t i = 0; i < sizeof number; ++i) bytes += static_cast<char>(number >> (8 * i));
    };
    (append(numbers), ...);
}

}  // namespace

std::string Mix::ToWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kSampleBytes);
    constexpr std::uint16_t kFrameBytes = kChannels * kSampleBytes;

    std::string wav = "RIFF";
    AppendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, kFormatBytes, kIntegerFormat, std::uint16_t{kChannels}, std::uint32_t{kRate},
                       std::uint32_t{kRate * kFrameBytes}, kFrameBytes, std::uint16_t{8 * kSampleBytes});
    wav += "data";
    AppendLittleEndian(wav, dataBytes);
    for (const float sample : samples) {
        // Without the clamp, a peak past full scale would wrap round in 16 bits.
        AppendLittleEndian(wav, static_cast<std::uint16_t>(RoundToInt(Clamp(sample, -1.0f, 1.0f) * kFullScale)));
    }
    return wav;
}

}  // namespace engine
