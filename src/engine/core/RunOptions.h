#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// How this run of the application was started.
struct RunOptions {
    /// Where the save, the preferences and the log live.
    std::filesystem::path dataFolder;
    /// The baker's output. Empty means the folder that the build puts beside the program.
    std::filesystem::path contentFolder;
    /// In real pixels.
    Vec2i windowSize{1280, 720};
    bool fullscreen = false;
    /// No window, no sound device and no opening of links.
    bool headless = false;
    /// Turns on editor-only keys and debug drawing.
    bool editor = false;
    /// Unset takes one from the system's entropy.
    std::optional<std::uint64_t> seed;
    /// Local time at the first frame, as 2026-03-10T12:00, in the system's zone; it then follows game time. Empty means
    /// the real clock.
    std::string clock;
    /// Such as en_US. Empty means the system's.
    std::string locale;

    static RunOptions& Current();
};

inline bool IsEditor() { return RunOptions::Current().editor; }

}  // namespace engine
