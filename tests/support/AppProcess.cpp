/*
 * Runs a program as a child process whose output goes to two files, which can be read while it
 * still runs and never block it the way a full pipe would. Both constructors lead to Start, and
 * Running, Wait and the destructor collect the child's end. They share _pid, which is positive
 * only while a child has not been collected; signals are sent only then, because the system may
 * give a collected number to another process.
 */
#include "support/AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <thread>

#include "support/ExecStrings.h"
#include "support/Files.h"

namespace TestSupport {

AppProcess::AppProcess(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                       const std::filesystem::path& workDir,
                       const std::map<std::string, std::string>& environment)
    : _out(outputDir / "stdout"), _err(outputDir / "stderr") {
    // The program comes first, as argv[0], and Start also takes the path to run from there.
    std::vector<std::string> argStrings{ADDON_APP_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    Start(argStrings, workDir, environment);
}

AppProcess::AppProcess(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& outputDir, const std::filesystem::path& workDir,
                       const std::map<std::string, std::string>& environment)
    : _out(outputDir / "stdout"), _err(outputDir / "stderr") {
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    Start(argStrings, workDir, environment);
}

void AppProcess::Start(const std::vector<std::string>& argStrings,
                       const std::filesystem::path& workDir,
                       const std::map<std::string, std::string>& environment) {
    const ExecStrings argv(argStrings);
    const ExecStrings envp(EnvironmentWith(environment));

    posix_spawn_file_actions_t actions;
    // The child carries out these actions in the order they are added. The output files are opened
    // before the change of directory, so a relative output path is resolved against the parent's
    // directory and not against workDir.
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    // posix_spawnp returns the error number instead of setting errno, so the result itself goes to
    // strerror.
    const int failed =
        posix_spawnp(&_pid, argv.Data()[0], &actions, nullptr, argv.Data(), envp.Data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + argStrings.front() + ": " +
                                 std::strerror(failed));
}

// A child that is still running is killed. SIGKILL cannot be caught or ignored, and the wait
// afterwards keeps it from staying behind as a zombie.
AppProcess::~AppProcess() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
}

void AppProcess::Signal(int signal) const {
    if (_pid > 0) kill(_pid, signal);
}

// Takes the raw status of a child that waitpid has just collected. An exit with code 3 sets status
// to 3, and a death by SIGTERM sets only signal.
void AppProcess::Ended(int raw) {
    _pid = -1;
    if (WIFEXITED(raw)) _exit.status = WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) _exit.signal = WTERMSIG(raw);
}

bool AppProcess::Running() {
    int raw = 0;
    // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended. That end
    // can be collected only once, so it is stored at once.
    if (_pid > 0 && waitpid(_pid, &raw, WNOHANG) == _pid) Ended(raw);
    return _pid > 0;
}

AppProcess::Exit AppProcess::Wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // Past the limit the child is killed and collected here, and the result reports
            // SIGKILL as its signal.
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            _pid = -1;
            _exit.signal = SIGKILL;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The output is read only after the child is gone, so it is complete as far as the child wrote
    // it. A later call skips the loop and gives the same exit again.
    Exit exit = _exit;
    exit.out = ReadFile(_out.string());
    exit.err = ReadFile(_err.string());
    return exit;
}

std::string AppProcess::OutputSoFar() const { return ReadFile(_out.string()); }

AppProcess::Exit RunAppToEnd(const std::vector<std::string>& args,
                             const std::filesystem::path& outputDir,
                             const std::filesystem::path& workDir) {
    // The temporary process lives until Wait has returned its result by value; by then the child
    // is collected and the destructor has nothing to kill.
    return AppProcess(args, outputDir, workDir).Wait();
}

}  // namespace TestSupport
