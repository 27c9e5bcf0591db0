/*
 * Sends each line to the log file if one is open, and then either to the recorded list or, for
 * problems only, to stderr. The file and the recording are independent of each other, and their
 * state is shared by the whole process without locks.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kLargestFile = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

// Null while no file is open, which Write checks.
std::unique_ptr<spdlog::logger> fileLog;
bool isRecording = false;
std::vector<Log::Line> recorded;

}  // namespace

std::string detail::Shown(Vec2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string detail::Shown(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

void Log::Write(Level level, std::string_view text) {
    const bool isProblem = level != Level::Info;
    if (fileLog) {
        fileLog->info("{}: {}", NameOf(level), text);
        // Flushed at once, so that a problem is on disk even if the process dies right after it.
        if (isProblem) fileLog->flush();
    }
    if (isRecording) {
        recorded.push_back({level, std::string(text)});
    } else if (isProblem) {
        std::fputs(fmt::format("{}: {}\n", NameOf(level), text).c_str(), stderr);
    }
}

std::string_view Log::NameOf(Level level) {
    constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
    // The names must stay in the order of Level, whose value is the index.
    return kNames[static_cast<int>(level)];
}

void Log::Open(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLargestFile, kOlderFiles);
        fileLog = std::make_unique<spdlog::logger>("game", std::move(sink));
        fileLog->set_pattern("%Y-%m-%d %T.%e %v");
    } catch (const spdlog::spdlog_ex& error) {
        // With no file open before, this warning goes to stderr or the recording, and logging
        // carries on without a file.
        Warning("There will be no log file: {}", error.what());
    }
}

void Log::Close() { fileLog.reset(); }

void Log::SetRecording(bool recording) { isRecording = recording; }

// Leaves the list empty, so each line is handed out once.
std::vector<Log::Line> Log::TakeRecorded() { return std::exchange(recorded, {}); }

}  // namespace engine
