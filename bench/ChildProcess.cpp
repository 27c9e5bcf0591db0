/*
 * Starts another program with posix_spawn, keeps its process id, and reads its peak memory from
 * /proc while it runs. The constructor turns the arguments and the merged environment into the
 * pointer arrays that the call takes; the destructor ends the program and reaps it. The functions
 * at the end only work out paths: one searches folders for an executable, the other names a
 * neighbour of the running one.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kPatience = 5s;
constexpr auto kPoll = 5ms;

/// Ours, with the given variables in place of any of the same names.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const auto name = entry.substr(0, entry.find('='));
        const bool isChanged = std::ranges::any_of(changes, [&](const auto& change) { return change.first == name; });
        if (!isChanged) variables.emplace_back(entry);
    }
    for (const auto& [name, value] : changes) variables.push_back(name + "=" + value);
    return variables;
}

// The pointers lead into the strings' own storage, so `strings` must outlive them unchanged. The
// null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Frees what posix_spawn needs to know about the child's files.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&_actions); }
    FileActions(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&_actions); }

    void Silence() {
        for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_addopen(&_actions, output, "/dev/null", O_WRONLY, 0);
        }
    }
    const posix_spawn_file_actions_t* Get() const { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

}  // namespace

ChildProcess::ChildProcess(const fs::path& program, const std::vector<std::string>& arguments, const Options& options) {
    std::vector<std::string> line{program.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = Environment(options.environment);
    FileActions files;
    if (options.isQuiet) files.Silence();
    // posix_spawn does not search PATH, so `program` has to be a path. The temporary pointer lists
    // last until the whole condition is evaluated, past the call. On failure the throw leaves the
    // constructor, so the destructor does not run and signals no process.
    if (posix_spawn(&_process, program.c_str(), files.Get(), nullptr, Pointers(line).data(),
                    Pointers(environment).data()) != 0) {
        throw std::runtime_error("Cannot start " + program.string());
    }
}

ChildProcess::~ChildProcess() {
    // A program that does not end when asked is ended without asking, so that a run never hangs on it.
    kill(_process, SIGTERM);
    // With WNOHANG, waitpid gives 0 while the child still runs. Its id, once it is reaped, and -1
    // on an error both end the loop.
    for (const auto start = std::chrono::steady_clock::now(); waitpid(_process, nullptr, WNOHANG) == 0;
         std::this_thread::sleep_for(kPoll)) {
        if (std::chrono::steady_clock::now() - start > kPatience) {
            kill(_process, SIGKILL);
            waitpid(_process, nullptr, 0);
            return;
        }
    }
}

float ChildProcess::PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(_process) + "/status");
    // A process that has ended but is not yet reaped has no such line, so the loop runs out and
    // the throw below follows. The example line gives 221232 / 1024, about 216.
    for (std::string line; std::getline(status, line);) {
        // The kernel gives it in kibibytes: "VmHWM:    221232 kB".
        if (line.starts_with("VmHWM:")) return std::strtof(line.c_str() + 6, nullptr) / 1024;
    }
    throw std::runtime_error("The program has ended before its memory was read.");
}

fs::path FindProgram(const std::string& name, const std::vector<fs::path>& elsewhere) {
    std::vector<fs::path> folders;
    const std::string_view path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // For "/usr/bin:/bin", 13 characters long, the first folder is 0 to 8 and the second 9 to 13;
    // then `start` is 14 and the loop ends. Empty entries are skipped.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        if (end > start) folders.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    folders.insert(folders.end(), elsewhere.begin(), elsewhere.end());
    for (const fs::path& folder : folders) {
        if (access((folder / name).c_str(), X_OK) == 0) return folder / name;
    }
    return {};
}

fs::path OurProgram(const std::string& name) { return fs::read_symlink("/proc/self/exe").replace_filename(name); }

}  // namespace bench
