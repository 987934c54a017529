#include "support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace TestSupport {
namespace {

constexpr int kExitPassed = 0;
constexpr int kExitFailed = 1;
constexpr int kExitSkipped = 77;
constexpr int kChildDeadlineMs = 60000;

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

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
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {ChildOutcome::Kind::Failed, "pipe failed"};
    const pid_t pid = ::fork();
    if (pid < 0) return {ChildOutcome::Kind::Failed, std::string("fork: ") + std::strerror(errno)};
    if (pid == 0) {
        ::close(pipeFds[0]);
        int code = kExitFailed;
        std::string message;
        try {
            const std::string setupResult = setup();
            if (setupResult.rfind("skip:", 0) == 0) {
                code = kExitSkipped;
                message = setupResult.substr(5);
            } else if (!setupResult.empty()) {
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
    if (timedOut) return {ChildOutcome::Kind::Failed, "the child did not finish within 60 s"};
    if (!WIFEXITED(status))
        return {ChildOutcome::Kind::Failed,
                "the child died by signal " + std::to_string(WTERMSIG(status)) + ": " + message};
    switch (WEXITSTATUS(status)) {
        case kExitPassed: return {ChildOutcome::Kind::Passed, message};
        case kExitSkipped: return {ChildOutcome::Kind::Skipped, message};
        default: return {ChildOutcome::Kind::Failed, message};
    }
}

}  // namespace

ChildOutcome RunInChildProcess(const ChildBody& body) {
    return RunInChild([] { return std::string(); }, body);
}

ChildOutcome RunWithTmpfs(const std::string& mountPoint, size_t sizeBytes, const ChildBody& body) {
    return RunInChild(
        [&]() -> std::string {
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                const int e = errno;
                if (e == EPERM || e == EINVAL || e == ENOSPC || e == ENOSYS || e == EUSERS)
                    return std::string("skip:user and mount namespaces are not permitted here: ") +
                           std::strerror(e);
                return std::string("fail:unshare: ") + std::strerror(e);
            }
            WriteFile("/proc/self/setgroups", "deny");
            if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
                !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
                return std::string("skip:cannot map the user into the namespace: ") +
                       std::strerror(errno);
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            const std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0755";
            if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.c_str()) != 0) {
                const int e = errno;
                if (e == EPERM) return std::string("skip:mounting a tmpfs is not permitted here");
                return std::string("fail:mount tmpfs on ") + mountPoint + ": " + std::strerror(e);
            }
            return {};
        },
        body);
}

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
            if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                ::setresuid(nobody, nobody, nobody) != 0)
                return std::string("fail:cannot drop to uid 65534: ") + std::strerror(errno);
            return {};
        },
        body);
}

}  // namespace TestSupport
