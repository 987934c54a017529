#include "support/VirtualDisplay.h"

#include <signal.h>

#include <cctype>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace TestSupport {

VirtualDisplay::VirtualDisplay(const std::filesystem::path& outputDir, const std::string& screen) {
    std::filesystem::create_directories(outputDir);
    try {
        // -displayfd 1: the server writes the number it took to its stdout once it is ready.
        _server = std::make_unique<AppProcess>(
            "Xvfb",
            std::vector<std::string>{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"},
            outputDir);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) +
                                 " (Xvfb is missing: run scripts/setup.sh)");
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        const std::string out = _server->OutputSoFar();
        const auto end = out.find('\n');
        if (end != std::string::npos && end > 0 &&
            std::isdigit(static_cast<unsigned char>(out[0]))) {
            _name = ":" + out.substr(0, end);
            return;
        }
        if (!_server->Running() || std::chrono::steady_clock::now() >= deadline) {
            const AppProcess::Exit exit = _server->Wait(std::chrono::seconds(1));
            throw std::runtime_error("the virtual display did not come up: " + exit.err);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

VirtualDisplay::~VirtualDisplay() {
    // SIGTERM, so that the server removes its lock file and socket.
    _server->Signal(SIGTERM);
    _server->Wait(std::chrono::seconds(10));
}

std::map<std::string, std::string> VirtualDisplay::Environment() const {
    return {{"DISPLAY", _name},
            {"SDL_RENDER_DRIVER", "software"},
            {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
            {"LSAN_OPTIONS", "detect_leaks=0"}};
}

}  // namespace TestSupport
