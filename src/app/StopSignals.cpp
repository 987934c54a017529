#include "app/StopSignals.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

namespace App {

namespace {

// Written by the handler, on whichever thread the signal lands (often an SDK's thread), and read
// by the main thread: a lock-free atomic is safe in a handler and across threads, where a
// volatile sig_atomic_t is safe only within one thread.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
    if (received.load() != 0) {
        // Asked twice: the user wants out now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received.store(signal);
}

}  // namespace

void StopSignals::Install() {
    // SDL would otherwise turn the two into a quit event of its own (and only for the window).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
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
