/*
 * Redraws one terminal line in place; _drawn records whether the cursor still sits on an
 * unfinished bar, which Interrupt must end before other output.
 */
#include "app/TerminalProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace App {

TerminalProgressBar::TerminalProgressBar(std::FILE* stream, bool enabled)
    : _stream(stream), _enabled(enabled && isatty(fileno(stream))) {}

void TerminalProgressBar::Show(float progress) {
    if (!_enabled) return;
    // The cast truncates, so 0.999 shows 99 and 100 appears only at full progress.
    const int percent = static_cast<int>(std::clamp(progress, 0.0f, 1.0f) * 100);
    if (percent == _lastPercent && _drawn) return;
    _lastPercent = percent;
    constexpr int width = 40;
    // At 37 percent, 37 * 40 / 100 gives 14 filled cells and 26 dots.
    const int filled = percent * width / 100;
    std::string line = "\r[" + std::string(filled, '#') + std::string(width - filled, '.') + "] " +
                       std::to_string(percent) + " %";
    std::fputs(line.c_str(), _stream);
    std::fflush(_stream);
    _drawn = true;
}

void TerminalProgressBar::Interrupt() {
    if (!_drawn) return;
    std::fputc('\n', _stream);
    _drawn = false;
    _lastPercent = -1;
}

void TerminalProgressBar::Finish() { Interrupt(); }

}  // namespace App
