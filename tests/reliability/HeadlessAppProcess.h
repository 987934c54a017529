#pragma once
// The addon-app binary run in headless mode as a child process of the test, the way a user runs
// it: its own data directory, packaged assets and device root in a temp directory, a recording
// stand-in for the program that opens the add-on, stdout and stderr kept in files. Frames run at
// their real pace (no --fast), so the app's own time bound is wall time.
//
//   HeadlessAppProcess app({"--server", url, "--addon", "pack.mcaddon", "--stall-seconds", "1"});
//   app.WaitForPartialFile();   // the download is under way
//   HeadlessAppProcess::Run run = app.Wait();
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "support/TempDir.h"

namespace Reliability {

class HeadlessAppProcess {
public:
    struct Run {
        int exitStatus = -1;  // -1 when it did not exit normally
        std::string out;
        std::string err;
        std::chrono::milliseconds took{0};
    };

    // Extra arguments after the directories; starts the app at once. With dataDir empty the data
    // directory is <temp>/data.
    explicit HeadlessAppProcess(std::vector<std::string> args, std::string dataDir = {});
    ~HeadlessAppProcess();
    HeadlessAppProcess(const HeadlessAppProcess&) = delete;
    HeadlessAppProcess& operator=(const HeadlessAppProcess&) = delete;

    // Runs the app to its end and returns what it did (no new process).
    static Run RunToEnd(std::vector<std::string> args, std::string dataDir = {});

    const std::string& DataDir() const { return _dataDir; }
    // Waits until a temporary download file with some bytes exists in the data directory; false
    // when none appeared within the bound or the app ended first.
    bool WaitForPartialFile(std::chrono::milliseconds bound = std::chrono::seconds(10));
    // Waits for the end, SIGKILLing the app after the bound (a hang: exitStatus -1).
    Run Wait(std::chrono::milliseconds bound = std::chrono::seconds(30));

private:
    TestSupport::TempDir _dir;
    std::string _dataDir;
    std::unique_ptr<TestSupport::AppProcess> _app;
    std::chrono::steady_clock::time_point _started;
};

}  // namespace Reliability
