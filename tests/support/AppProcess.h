#pragma once
// The addon-app binary run as a user runs it: a real process with its own stdout and stderr
// (captured to files in a directory of the test), started without a shell, that a test can wait
// for or send a signal to.
//
//   AppProcess app({"--headless", "--fast"}, dir.Path());
//   const AppProcess::Exit exit = app.Wait();
//   EXPECT_EQ(exit.status, 0) << exit.err;
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

class AppProcess {
public:
    struct Exit {
        int status = -1;  // the exit status; -1 when it ended by a signal or did not end
        int signal = 0;   // the signal that ended it, 0 when it exited
        std::string out;
        std::string err;
    };

    // Starts the binary with the arguments; its output goes to files in `outputDir`, its working
    // directory is `workDir` (default: the test's). `environment` adds or replaces variables.
    AppProcess(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
               const std::filesystem::path& workDir = {},
               const std::map<std::string, std::string>& environment = {});
    // Another program, the same way (found on PATH when `program` has no "/"): the tools a test
    // holds the app's files to, the display it draws on.
    AppProcess(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& outputDir, const std::filesystem::path& workDir = {},
               const std::map<std::string, std::string>& environment = {});
    ~AppProcess();  // kills the process when it still runs
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    void Signal(int signal) const;
    // Whether it still runs (does not wait); once it has ended, Wait returns at once.
    bool Running();
    // Waits for the end; when it does not come within `limit` the process is killed and the
    // result has status -1 and signal SIGKILL.
    Exit Wait(std::chrono::milliseconds limit = std::chrono::seconds(120));
    // What it printed on stdout so far.
    std::string OutputSoFar() const;

private:
    void Start(const std::vector<std::string>& argStrings, const std::filesystem::path& workDir,
               const std::map<std::string, std::string>& environment);
    // Takes the end that waitpid reported.
    void Ended(int raw);

    pid_t _pid = -1;
    Exit _exit;
    std::filesystem::path _out, _err;
};

// Starts the binary and waits for it.
AppProcess::Exit RunAppToEnd(const std::vector<std::string>& args,
                             const std::filesystem::path& outputDir,
                             const std::filesystem::path& workDir = {});

}  // namespace TestSupport
