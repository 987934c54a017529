#pragma once
// A one-line progress bar on a terminal stream, redrawn in place. Off when disabled or when the
// stream is not a terminal, except for the final line.
#include <cstdio>

namespace App {

class TerminalProgressBar {
public:
    TerminalProgressBar(std::FILE* stream, bool enabled);
    // Draws the bar at progress 0..1 (redraws only when the shown percentage changes).
    void Show(float progress);
    // Ends the line of a drawn bar so that other output starts on a new line.
    void Interrupt();
    void Finish();

private:
    std::FILE* _stream;
    bool _enabled;
    bool _drawn = false;
    int _lastPercent = -1;
};

}  // namespace App
