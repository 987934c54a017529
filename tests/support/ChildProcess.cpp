/*
 * Runs a test body in a forked child and turns its end into a ChildOutcome: the exit code carries
 * the verdict and a pipe carries the message. RunInChild is the shared core, and its callers
 * differ in the setup they hand it, which may make namespaces or drop privileges before the body
 * starts. If a child cannot make a user namespace because the process has several threads,
 * RunWithTmpfs starts the test executable again under the unshare program. That second process
 * recognizes its role by an environment variable and answers through a result file.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "support/ExecStrings.h"

namespace TestSupport {
namespace {

constexpr int kExitPassed = 0;
constexpr int kExitFailed = 1;
constexpr int kExitSkipped = 77;
constexpr int kChildDeadlineMs = 60000;

// Continues after partial writes and interrupted calls. Another error ends it silently: the exit
// code still carries the verdict, only the message is lost.
void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// Opens without O_CREAT, so the file must exist, and passes the text in a single write, as the
// kernel requires for uid_map and gid_map.
bool WriteFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// setup runs first in the child; it returns "" to go on, or "skip:<why>" / "fail:<why>".
ChildOutcome RunInChild(const std::function<std::string()>& setup, const ChildBody& body) {
    int pipeFds[2];
    // Close-on-exec keeps a program started by the body from holding the write end open, which
    // would delay the end of file the parent waits for.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {ChildOutcome::Kind::Failed, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid < 0) return {ChildOutcome::Kind::Failed, std::string("fork: ") + std::strerror(errno)};
    if (pid == 0) {
        ::close(pipeFds[0]);
        // Stays at failed until the body returns, so the catch blocks need to set only the
        // message.
        int code = kExitFailed;
        std::string message;
        try {
            const std::string setupResult = setup();
            if (setupResult.rfind("skip:", 0) == 0) {
                code = kExitSkipped;
                message = setupResult.substr(5);
            } else if (!setupResult.empty()) {
                // Drops the text up to the first colon: "fail:unshare: x" becomes "unshare: x".
                // Without a colon, npos + 1 wraps to 0 and the whole text is kept.
                message = setupResult.substr(setupResult.find(':') + 1);
            } else {
                message = body();
                code = message.empty() ? kExitPassed : kExitFailed;
            }
        } catch (const std::exception& e) {
            message = std::string("exception in the child: ") + e.what();
        } catch (...) {
            message = "unknown exception in the child";
        }
        WriteAll(pipeFds[1], message);
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buf[4096];
    pollfd fd{pipeFds[0], POLLIN, 0};
    bool timedOut = false;
    // Read to end of file before waitpid: a message larger than the pipe's buffer blocks the child
    // until it is read. End of file can come only because the parent has closed its own write end.
    // The child writes nothing until setup and body are done, so the two together must fit into
    // one poll timeout.
    for (;;) {
        const int rc = ::poll(&fd, 1, kChildDeadlineMs);
        if (rc < 0 && errno == EINTR) continue;
        if (rc == 0) {
            timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        message.append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Checked before the status, which after our own SIGKILL would read as a death by signal.
    if (timedOut) return {ChildOutcome::Kind::Failed, "the child did not finish within 60 s"};
    if (!WIFEXITED(status))
        return {ChildOutcome::Kind::Failed,
                "the child died by signal " + std::to_string(WTERMSIG(status)) + ": " + message};
    switch (WEXITSTATUS(status)) {
        case kExitPassed:
            return {ChildOutcome::Kind::Passed, message};
        case kExitSkipped:
            return {ChildOutcome::Kind::Skipped, message};
        default:
            return {ChildOutcome::Kind::Failed, message};
    }
}

constexpr const char* kInnerResultVariable = "ADDON_TEST_TMPFS_RESULT";
// What the child of a multi-threaded process reports from unshare(CLONE_NEWUSER). Sanitizer
// runtimes keep threads of their own, so a forked child of the test is not single-threaded there.
constexpr const char* kMultiThreaded = "multi-threaded";
// Opens the inner process's result file, so that a run that never reached the body cannot pass.
constexpr std::string_view kVerdict = "verdict:";

// On failure, problem receives a setup result in the form RunInChild reads: EPERM skips, another
// error fails. A sizeBytes of 65536 gives the options "size=65536,mode=0755".
bool MountTmpfs(const std::string& mountPoint, size_t sizeBytes, std::string& problem) {
    const std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0755";
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
        return true;
    const int e = errno;
    problem = e == EPERM ? "skip:mounting a tmpfs is not permitted here"
                         : "fail:mount tmpfs on " + mountPoint + ": " + std::strerror(e);
    return false;
}

// Inside a process that `unshare -rm` started for us (see RunTestInNewNamespaces): the namespaces
// exist already; mount, run the body, leave the verdict in the result file and end.
[[noreturn]] void RunAsInnerProcess(const char* resultFile, const std::string& mountPoint,
                                    size_t sizeBytes, const ChildBody& body) {
    std::string message;
    int code = kExitFailed;
    if (!MountTmpfs(mountPoint, sizeBytes, message)) {
        code = message.rfind("skip:", 0) == 0 ? kExitSkipped : kExitFailed;
        // "skip:" and "fail:" are both five characters long, so one cut serves both.
        message = message.substr(5);
    } else {
        try {
            message = body();
            code = message.empty() ? kExitPassed : kExitFailed;
        } catch (const std::exception& e) {
            message = std::string("exception in the child: ") + e.what();
        }
    }
    // The temporary stream is flushed and closed at the end of this statement; _exit would not
    // flush it.
    std::ofstream(resultFile) << kVerdict << message;
    ::_exit(code);
}

// Runs the current test again in a fresh process inside new user and mount namespaces made by the
// unshare program, where RunWithTmpfs takes the inner path above.
ChildOutcome RunTestInNewNamespaces() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    char resultTemplate[] = "/tmp/addon-test-result-XXXXXX";
    const int resultFd = ::mkstemp(resultTemplate);
    if (resultFd < 0) return {ChildOutcome::Kind::Failed, "cannot make a result file"};
    ::close(resultFd);
    const std::string resultFile = resultTemplate;
    char exe[4096];
    const ssize_t len = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (len <= 0) return {ChildOutcome::Kind::Failed, "cannot find the test executable"};
    exe[len] = '\0';
    // Selects this one test, so no other test runs in the new process.
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const ExecStrings argv({"unshare", "-rm", "--", exe, filter});
    const ExecStrings envp(EnvironmentWith({{kInnerResultVariable, resultFile}}));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp returns its error number, hence strerror(rc) below and not errno.
    const int rc = posix_spawnp(&pid, "unshare", &actions, nullptr, argv.Data(), envp.Data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ::unlink(resultFile.c_str());
        return {ChildOutcome::Kind::Skipped,
                std::string("cannot start the unshare program: ") + std::strerror(rc)};
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::ostringstream result;
    result << std::ifstream(resultFile).rdbuf();
    ::unlink(resultFile.c_str());
    const std::string text = result.str();
    const bool ranBody = text.rfind(kVerdict, 0) == 0;
    const std::string message = ranBody ? text.substr(kVerdict.size()) : text;
    if (!WIFEXITED(status))
        return {ChildOutcome::Kind::Failed, "the inner test process died: " + message};
    // Exit code 0 without the verdict prefix, as when the test ended before its RunWithTmpfs call,
    // must not count as a pass.
    if (!ranBody && WEXITSTATUS(status) <= kExitFailed)
        return {ChildOutcome::Kind::Failed, "the inner test process did not run " + filter};
    switch (WEXITSTATUS(status)) {
        case kExitPassed:
            return {ChildOutcome::Kind::Passed, message};
        case kExitSkipped:
            return {ChildOutcome::Kind::Skipped, message};
        case kExitFailed:
            return {ChildOutcome::Kind::Failed, message};
        default:
            // unshare itself failed: the kernel refused the namespaces.
            return {ChildOutcome::Kind::Skipped,
                    "user and mount namespaces are not permitted here (unshare -rm exit " +
                        std::to_string(WEXITSTATUS(status)) + ")"};
    }
}

}  // namespace

ChildOutcome RunInChildProcess(const ChildBody& body) {
    return RunInChild([] { return std::string(); }, body);
}

ChildOutcome RunWithTmpfs(const std::string& mountPoint, size_t sizeBytes, const ChildBody& body) {
    // RunAsInnerProcess ends the process, so in the inner run nothing after this call in the test
    // is executed.
    if (const char* resultFile = std::getenv(kInnerResultVariable))
        RunAsInnerProcess(resultFile, mountPoint, sizeBytes, body);
    ChildOutcome outcome = RunInChild(
        [&]() -> std::string {
            // Read before unshare, because inside the new user namespace the ids appear unmapped
            // until the maps are written.
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                const int e = errno;
                // RunInChild strips "skip:", leaving exactly kMultiThreaded, which the check after
                // RunInChild compares with to choose the unshare program.
                if (e == EINVAL) return std::string("skip:") + kMultiThreaded;
                if (e == EPERM || e == ENOSPC || e == ENOSYS || e == EUSERS)
                    return std::string("skip:user and mount namespaces are not permitted here: ") +
                           std::strerror(e);
                return std::string("fail:unshare: ") + std::strerror(e);
            }
            // Has to precede gid_map, which the kernel otherwise refuses to an unprivileged
            // process. For uid 1000 the uid map is "0 1000 1": root inside the namespace, still
            // user 1000 outside.
            WriteFile("/proc/self/setgroups", "deny");
            if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
                !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
                return std::string("skip:cannot map the user into the namespace: ") +
                       std::strerror(errno);
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            std::string problem;
            return MountTmpfs(mountPoint, sizeBytes, problem) ? std::string() : problem;
        },
        body);
    if (outcome.kind == ChildOutcome::Kind::Skipped && outcome.message == kMultiThreaded)
        return RunTestInNewNamespaces();
    return outcome;
}

// A remount replaces the mount's flags, so the nosuid and nodev set by MountTmpfs are given again.
// A failure throws, which inside a body becomes a failed outcome.
void RemountReadOnly(const std::string& mountPoint) {
    if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                nullptr) != 0)
        throw std::runtime_error("remount read-only of " + mountPoint + ": " +
                                 std::strerror(errno));
}

ChildOutcome RunAsUnprivileged(const ChildBody& body) {
    return RunInChild(
        []() -> std::string {
            if (::geteuid() != 0) return {};
            const gid_t nobody = 65534;
            // Groups go first and the user id last, since a process that has given up uid 0 may no
            // longer change its groups. Setting the real, effective and saved ids together leaves
            // none to switch back to.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                ::setresuid(nobody, nobody, nobody) != 0)
                return std::string("fail:cannot drop to uid 65534: ") + std::strerror(errno);
            return {};
        },
        body);
}

}  // namespace TestSupport
