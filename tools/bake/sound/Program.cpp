/*
 * Starts a program with an empty input and with its output and errors sent into one pipe, reads
 * that pipe to its end, and only then collects the exit status.
 */
#include "bake/sound/Program.h"

#include "base/Error.h"

#include <array>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bake {

std::string RunProgram(const std::vector<std::string>& command, const std::string& where)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Closed on exec, or the children of other threads would hold the pipe open.
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        Base::Fail("{}: cannot make a pipe", where);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawnError = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own write end must go before the reading starts, or the read would never see
    // the end of the pipe.
    close(pipe[1]);

    std::string printed;
    std::array<char, 4096> buffer{};
    // A child that fills the pipe blocks until it is read, so waiting for its exit first could
    // hang both.
    for (ssize_t count = 0; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;)
        printed.append(buffer.data(), static_cast<size_t>(count));
    close(pipe[0]);

    // A failed spawn leaves no child to wait for, so this comes before waitpid.
    if (spawnError != 0)
        Base::Fail("{}: cannot run {}; scripts/setup installs it", where, command[0]);
    int status = 0;
    // The raw status is 0 only for a normal exit with code 0, so death by a signal counts as a
    // failure too.
    if (waitpid(child, &status, 0) != child || status != 0)
        Base::Fail("{}: {} failed: {}", where, command[0], printed);
    return printed;
}

} // namespace Bake
