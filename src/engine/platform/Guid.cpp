/*
 * Prints 128 random bits as a version 4 GUID.
 */
#include "engine/platform/Guid.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {

std::string NewGuid() {
    std::array<std::uint16_t, 8> words;
    if (getentropy(words.data(), sizeof(words)) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a GUID");
    }
    // Keeps the low 12 bits and makes the first digit 4: 0xabcd becomes 0x4bcd.
    const unsigned randomVersion = (words[3] & 0x0fffu) | 0x4000u;
    // The top two bits become 10, so this group starts with 8, 9, a or b.
    const unsigned standardVariant = (words[4] & 0x3fffu) | 0x8000u;
    return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2],
                       randomVersion, standardVariant, words[5], words[6], words[7]);
}

}  // namespace engine
