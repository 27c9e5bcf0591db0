#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {

template <class T>
const T& Shown(const T& value) {
    return value;
}
template <NamedEnum E>
std::string Shown(const E& value) {
    return NameOf(value);
}
inline std::string_view Shown(bool value) { return value ? "True" : "False"; }
std::string Shown(Vec2 value);
std::string Shown(Vec3 value);

template <class... Args>
using LogFormat = fmt::format_string<decltype(Shown(std::declval<const Args&>()))...>;

}  // namespace detail

/// fmt::format, with booleans as True and False, enumerations by name and vectors as (1.00, 3.75, 0.00).
template <class... Args>
std::string Format(detail::LogFormat<Args...> format, const Args&... args) {
    return fmt::format(format, detail::Shown(args)...);
}

/// Cheap enough for every frame. A text without arguments is written as it stands. Main thread only.
class Log {
public:
    enum class Level { Info, Warning, Error, Exception };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }

    template <class First, class... Rest>
    static void Info(detail::LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
        Info(Format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(detail::LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
        Warning(Format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(detail::LogFormat<First, Rest...> format, const First& first, const Rest&... rest) {
        Error(Format(format, first, rest...));
    }

    static void Write(Level level, std::string_view text);
    static std::string_view NameOf(Level level);

    /// From now on every line also goes to this file, whose size is capped.
    static void Open(const std::filesystem::path& file);
    static void Close();

    /// For tests and tools: keeps the lines for TakeRecorded, in place of showing problems on stderr.
    static void SetRecording(bool recording);
    static std::vector<Line> TakeRecorded();
};

}  // namespace engine
