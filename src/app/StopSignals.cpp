#include "app/StopSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

namespace App {

namespace {

// Written by the handler, on whichever thread the signal lands (often an SDK's thread), and read
// by the main thread: a lock-free atomic is safe in a handler and across threads, where a
// volatile sig_atomic_t is safe only within one thread.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The pipe from the handler to the thread that runs the wake hook; -1 before Install.
std::atomic<int> wakeRead{-1};
std::atomic<int> wakeWrite{-1};

extern "C" void OnStopSignal(int signal) {
    if (received.load() != 0) {
        // Asked twice: the user wants out now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received.store(signal);
    if (const int fd = wakeWrite.load(); fd >= 0) {
        const int saved = errno;
        const char byte = 1;
        // A full pipe has a wake waiting already.
        [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
        errno = saved;
    }
}

// Never destroyed: the hook's thread may run while the process exits.
std::mutex& HookLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
std::function<void()>& Hook() {
    static auto* hook = new std::function<void()>;
    return *hook;
}
bool hookThreadStarted = false;  // under HookLock

void RunWakeHooks() {
    char byte = 0;
    for (;;) {
        const ssize_t n = read(wakeRead.load(), &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        std::lock_guard<std::mutex> held(HookLock());
        if (Hook()) Hook()();
    }
}

}  // namespace

void StopSignals::Install() {
    // SDL would otherwise turn the two into a quit event of its own (and only for the window).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (wakeWrite.load() < 0) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
            wakeRead.store(fds[0]);
            wakeWrite.store(fds[1]);
        }
    }
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void StopSignals::SetWakeHook(std::function<void()> wake) {
    std::lock_guard<std::mutex> held(HookLock());
    Hook() = std::move(wake);
    if (!Hook()) return;
    if (!hookThreadStarted && wakeRead.load() >= 0) {
        // Started only once a hook is wanted, after SDL and the other threads started: it waits
        // on the pipe until the process ends.
        std::thread(&RunWakeHooks).detach();
        hookThreadStarted = true;
    }
    if (received.load() != 0) Hook()();
}

int StopSignals::Received() { return received.load(); }

int StopSignals::ExitStatus() { return 128 + received.load(); }

std::string StopSignals::Name() {
    switch (const int signal = received.load()) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "signal " + std::to_string(signal);
    }
}

}  // namespace App
