#include "VirtualScreen.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = 20s;
/// Often enough to time a launch to the millisecond.
constexpr auto kLook = 1ms;

}  // namespace

VirtualScreen::VirtualScreen(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY);
    if (descriptor < 0) throw std::runtime_error("Cannot read the screen. Use bench/run.");
    _size = std::filesystem::file_size(file);
    // The server writes the pages of the same file, so a shared mapping sees every change as it is made.
    _mapped = mmap(nullptr, _size, PROT_READ, MAP_SHARED, descriptor, 0);
    close(descriptor);
    if (_mapped == MAP_FAILED || _size < sizeof(std::uint32_t)) throw std::runtime_error("Cannot map the screen.");
}

VirtualScreen::~VirtualScreen() { munmap(_mapped, _size); }

bool VirtualScreen::ShowsPicture() const {
    constexpr std::uint32_t kColorBits = 0xFFFFFF;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, Bytes().last(sizeof pixel).data(), sizeof pixel);
    return (pixel & kColorBits) != 0;
}

void VirtualScreen::Await(bool picture) const {
    for (const auto start = Clock::now(); ShowsPicture() != picture; std::this_thread::sleep_for(kLook)) {
        if (Clock::now() - start > kPatience) throw std::runtime_error("The screen did not change.");
    }
}

}  // namespace bench
