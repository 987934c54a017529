#pragma once
// SIGINT and SIGTERM as a request to stop: the handler only records which signal came (and wakes
// the wake hook's thread through a pipe), and the run loops look at it once a frame, so that a stop
// ends the run the ordinary way (the download stopped and its temporary file removed, the settings
// closed) and the process exits with 128 + the signal's number (130, 143). A second signal of
// either kind ends the process at once, as the operating system would without the handler.
//
// Install once, at the start of main, before SDL or any thread starts: threads started later
// inherit the signal mask, and SDL is told to leave the signals alone.
//
// A loop that sleeps until an event is woken by the wake hook, which runs on a thread of its own
// (a signal handler may do next to nothing: it writes a byte into a pipe that thread waits on).
#include <functional>
#include <stdexcept>
#include <string>

namespace App {

class StopSignals {
public:
    static void Install();
    // The signal that asked to stop, or 0.
    static int Received();
    static bool StopRequested() { return Received() != 0; }
    // The exit status for the signal received: 128 + its number.
    static int ExitStatus();
    static std::string Name();  // "SIGINT", "SIGTERM"
    // Runs `wake` (on a thread of its own) after each stop signal, and at once when one came
    // already; {} lets go of the last one. Needs Install.
    static void SetWakeHook(std::function<void()> wake);
};

// Thrown out of a run loop when a stop was requested; main turns it into the exit status.
class Stopped : public std::runtime_error {
public:
    Stopped() : std::runtime_error("stopped by " + StopSignals::Name()) {}
};

}  // namespace App
