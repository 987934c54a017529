#include "app/StopSignals.h"

#include <SDL.h>

#include <csignal>

namespace App {

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnStopSignal(int signal) {
    if (received != 0) {
        // Asked twice: the user wants out now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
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

int StopSignals::Received() { return received; }

int StopSignals::ExitStatus() { return 128 + received; }

std::string StopSignals::Name() {
    switch (received) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "signal " + std::to_string(received);
    }
}

}  // namespace App
