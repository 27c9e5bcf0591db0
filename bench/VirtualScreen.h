#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace bench {

/// The pixels of the X server's screen, seen from outside the programs that draw on it. The server keeps them in a file
/// of its own format, which ends with the last row of the screen.
class VirtualScreen {
public:
    /// Throws when the file cannot be read: bench/run makes it.
    explicit VirtualScreen(const std::filesystem::path& file);
    VirtualScreen(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// Whether a window covers the screen and has shown its first picture: the bottom right pixel is black while the
    /// screen is bare or a window still empty, and a picture is sent from the top row down, so it is the last to come.
    bool ShowsPicture() const;
    /// Waits until `ShowsPicture` is `picture`, and throws when that takes too long.
    void Await(bool picture) const;

private:
    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(_mapped), _size}; }

    void* _mapped = nullptr;
    std::size_t _size = 0;
};

}  // namespace bench
