/*
 * Runs outside programs in a temporary folder of their own. Run starts the child with its output
 * sent to a file in that folder, waits for it to end, then reads the file back.
 */
#include "bake/sound/Scratch.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace bake::sound {
namespace {

constexpr const char* kPrinted = "printed.txt";

// The argument pointers lead into the strings themselves, so `arguments` must stay unchanged until
// the spawn returns.
pid_t Spawn(std::vector<std::string>& arguments, const fs::path& folder) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in order: the folder has to change first, since the
    // output file's name is relative to it.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kPrinted, O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw ContentError(fmt::format("Cannot run {}. Is it installed?", arguments[0]));
    return child;
}

bool Succeeds(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so only other errors give
        // up.
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Scratch::Scratch() {
    std::string name = fs::temp_directory_path() / "mimsy-sound-XXXXXX";
    // mkdtemp writes the unique name over the X's in place.
    if (!mkdtemp(name.data())) throw ContentError(fmt::format("Cannot make the folder {}.", name));
    _folder = name;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_folder, ignored);
}

std::string Scratch::Run(std::vector<std::string> arguments) const {
    const bool succeeded = Succeeds(Spawn(arguments, _folder));
    // Read before the check, so that a failure can quote what the program printed.
    std::string printed = Read(kPrinted);
    if (!succeeded) throw ContentError(fmt::format("{} failed: {}", arguments[0], printed));
    return printed;
}

}  // namespace bake::sound
