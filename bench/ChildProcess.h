#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// A program that this one started, stopped when this object goes.
class ChildProcess {
public:
    struct Options {
        /// Added to this process's own environment, or replacing its variables of the same names.
        std::vector<std::pair<std::string, std::string>> environment;
        /// Otherwise its output goes where ours goes.
        bool isQuiet = false;
    };

    /// Throws when it cannot be started.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The most memory that it has held resident so far; throws once it has ended.
    float PeakMegabytes() const;

private:
    pid_t _process = 0;
};

/// Where the program of that name is found on the search path, or in the folders given after it.
std::filesystem::path FindProgram(const std::string& name, const std::vector<std::filesystem::path>& elsewhere = {});

/// A program built beside this one.
std::filesystem::path OurProgram(const std::string& name);

}  // namespace bench
