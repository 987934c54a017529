#pragma once
// Runs a piece of a test in a forked child, for conditions the test process itself must not take
// on: a small or read-only tmpfs of its own (ENOSPC, EROFS for real), or an unprivileged user (so
// that permissions deny access even where the tests run as root).
//
// The body returns "" when it passed, or what went wrong; an exception it throws is a failure too.
// Fork only from a single-threaded moment of the test (no server or transfer running), and start
// in the body whatever threads it needs.
//
//   auto outcome = RunWithTmpfs(dir, 64 * 1024, [&] { ...; return std::string(); });
//   EXPECT_CHILD_PASSED(outcome);
#include <cstddef>
#include <functional>
#include <string>

namespace TestSupport {

struct ChildOutcome {
    enum class Kind { Passed, Failed, Skipped };
    Kind kind = Kind::Failed;
    std::string message;
};

using ChildBody = std::function<std::string()>;

// Runs the body in a plain child process, which ends with _exit: no destructor or flush of the
// child runs after the body, as in a crash right after it.
ChildOutcome RunInChildProcess(const ChildBody& body);

// Mounts a tmpfs of sizeBytes over the existing directory `mountPoint` inside a new user and mount
// namespace (seen only by the child), then runs the body. Skipped when the kernel forbids the
// namespaces. Where a forked child cannot make them (a process with sanitizer threads), the
// current test runs again in a new process under `unshare -rm` and the body runs there; a test
// therefore calls RunWithTmpfs at most once, and everything before the call may run twice.
ChildOutcome RunWithTmpfs(const std::string& mountPoint, size_t sizeBytes, const ChildBody& body);

// Remounts a tmpfs made by RunWithTmpfs read-only; for use inside the body.
void RemountReadOnly(const std::string& mountPoint);

// Runs the body as user and group "nobody" (65534) when the tests run as root, else as the
// current user, whom permissions already bind.
ChildOutcome RunAsUnprivileged(const ChildBody& body);

}  // namespace TestSupport

#define EXPECT_CHILD_PASSED(outcomeExpr)                                         \
    do {                                                                         \
        const ::TestSupport::ChildOutcome _childOutcome = (outcomeExpr);         \
        if (_childOutcome.kind == ::TestSupport::ChildOutcome::Kind::Skipped)    \
            GTEST_SKIP() << _childOutcome.message;                               \
        EXPECT_EQ(_childOutcome.kind, ::TestSupport::ChildOutcome::Kind::Passed) \
            << _childOutcome.message;                                            \
    } while (0)
