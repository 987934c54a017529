/*
 * Runs the app under test as a child process with every path it is given kept inside one temp
 * directory, unless the caller names another data directory. The constructor builds that
 * directory, puts the caller's arguments after its own and starts the app. A test may then poll
 * the data directory for a download in progress, and collects the exit status, output and elapsed
 * time at the end.
 */
#include "reliability/HeadlessAppProcess.h"

#include <filesystem>
#include <thread>

#include "support/Files.h"

namespace Reliability {
namespace {

namespace fs = std::filesystem;

bool HasPartialFile(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // The suffix is 5 characters long, so a file named just ".part" does not count, while
        // "a.part" does once it holds a byte.
        if (name.size() > 5 && name.ends_with(".part") && entry.file_size(ec) > 0) return true;
    }
    return false;
}

}  // namespace

// The data directory may be derived from _dir, which works because the header declares _dir before
// _dataDir; members are initialized in that order.
HeadlessAppProcess::HeadlessAppProcess(std::vector<std::string> args, std::string dataDir)
    : _dataDir(dataDir.empty() ? (_dir.Path() / "data").string() : std::move(dataDir)) {
    const fs::path dir = _dir.Path();
    fs::create_directories(dir / "assets");
    const std::string opener = (dir / "opener.sh").string();
    TestSupport::WriteFile(opener,
                           "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "opened").string() + "'\n");
    fs::permissions(opener, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> all{"--headless",    "--no-progress",
                                 "--timeout",     "20",
                                 "--data-dir",    _dataDir,
                                 "--assets-dir",  (dir / "assets").string(),
                                 "--device-root", (dir / "device").string(),
                                 "--opener",      opener};
    all.insert(all.end(), args.begin(), args.end());
    // Taken before the launch, so the time reported by Wait includes starting the process.
    _started = std::chrono::steady_clock::now();
    _app = std::make_unique<TestSupport::AppProcess>(all, dir);
}

HeadlessAppProcess::~HeadlessAppProcess() = default;  // the process kills a running app

HeadlessAppProcess::Run HeadlessAppProcess::RunToEnd(std::vector<std::string> args,
                                                     std::string dataDir) {
    HeadlessAppProcess app(std::move(args), std::move(dataDir));
    return app.Wait();
}

bool HeadlessAppProcess::WaitForPartialFile(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        // The file is looked for before the app's state, so one left behind by an app that has
        // already ended still counts.
        if (HasPartialFile(_dataDir)) return true;
        if (!_app->Running()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

HeadlessAppProcess::Run HeadlessAppProcess::Wait(std::chrono::milliseconds bound) {
    const TestSupport::AppProcess::Exit exit = _app->Wait(bound);
    Run run;
    run.exitStatus = exit.status;
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - _started);
    run.out = exit.out;
    run.err = exit.err;
    return run;
}

}  // namespace Reliability
