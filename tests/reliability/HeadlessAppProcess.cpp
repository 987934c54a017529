#include "reliability/HeadlessAppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "support/Files.h"

extern char** environ;

namespace Reliability {
namespace {

namespace fs = std::filesystem;

bool HasPartialFile(const std::string& dir) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && name.ends_with(".part") && entry.file_size(ec) > 0) return true;
    }
    return false;
}

}  // namespace

HeadlessAppProcess::HeadlessAppProcess(std::vector<std::string> args, std::string dataDir)
    : _dataDir(dataDir.empty() ? (_dir.Path() / "data").string() : std::move(dataDir)) {
    const fs::path dir = _dir.Path();
    fs::create_directories(dir / "assets");
    const std::string opener = (dir / "opener.sh").string();
    TestSupport::WriteFile(opener,
                           "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir / "opened").string() + "'\n");
    fs::permissions(opener, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    std::vector<std::string> all{ADDON_APP_BINARY,
                                 "--headless",
                                 "--no-progress",
                                 "--timeout",
                                 "20",
                                 "--data-dir",
                                 _dataDir,
                                 "--assets-dir",
                                 (dir / "assets").string(),
                                 "--device-root",
                                 (dir / "device").string(),
                                 "--opener",
                                 opener};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (dir / "stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir / "stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    _started = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error(std::string("cannot start addon-app: ") + std::strerror(rc));
}

HeadlessAppProcess::~HeadlessAppProcess() {
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        int status = 0;
        while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

HeadlessAppProcess::Run HeadlessAppProcess::RunToEnd(std::vector<std::string> args,
                                                     std::string dataDir) {
    HeadlessAppProcess app(std::move(args), std::move(dataDir));
    return app.Wait();
}

bool HeadlessAppProcess::WaitForPartialFile(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        if (HasPartialFile(_dataDir)) return true;
        int status = 0;
        if (::waitpid(_pid, &status, WNOHANG) == _pid) {
            _pid = -1;
            _exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

HeadlessAppProcess::Run HeadlessAppProcess::Wait(std::chrono::milliseconds bound) {
    Run run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    bool ended = _pid <= 0;
    if (ended) run.exitStatus = _exitStatus;
    while (!ended) {
        const pid_t done = ::waitpid(_pid, &status, WNOHANG);
        if (done == _pid) {
            ended = true;
            run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(_pid, SIGKILL);
            while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    _pid = -1;
    run.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - _started);
    run.out = TestSupport::ReadFile((_dir.Path() / "stdout").string());
    run.err = TestSupport::ReadFile((_dir.Path() / "stderr").string());
    return run;
}

}  // namespace Reliability
