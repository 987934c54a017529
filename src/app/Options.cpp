#include "app/Options.h"

#include <stdexcept>

namespace App {

namespace {
double ParsePositive(const std::string& flag, const std::string& value) {
    std::size_t used = 0;
    double v = 0;
    try {
        v = std::stod(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || !(v > 0)) {
        throw std::invalid_argument(flag + " needs a positive number, got '" + value + "'");
    }
    return v;
}
// curl counts stall time in whole seconds.
long ParseWholeSeconds(const std::string& flag, const std::string& value) {
    std::size_t used = 0;
    long v = 0;
    try {
        v = std::stol(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || v <= 0) {
        throw std::invalid_argument(flag + " needs a whole number of seconds above 0, got '" + value + "'");
    }
    return v;
}
}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--data-dir") o.dataDir = value();
        else if (a == "--assets-dir") o.assetsDir = value();
        else if (a == "--device-root") o.deviceRoot = value();
        else if (a == "--server") o.serverPath = value();
        else if (a == "--addon") o.addonName = value();
        else if (a == "--open") o.open = true;
        else if (a == "--frame-time") o.frameTime = ParsePositive(a, value());
        else if (a == "--fast") o.fast = true;
        else if (a == "--timeout") o.timeout = ParsePositive(a, value());
        else if (a == "--opener") o.opener = value();
        else if (a == "--stall-seconds") o.stallSeconds = ParseWholeSeconds(a, value());
        else if (a == "--no-progress") o.progressBar = false;
        else throw std::invalid_argument("unknown argument '" + a + "' (see --help)");
    }
    if (!o.help && !o.headless) {
        throw std::invalid_argument("no mode given: use --headless (the window mode comes later; see --help)");
    }
    return o;
}

std::string HelpText() {
    return R"(addon-app: presents one add-on for the game and installs it.

Usage: addon-app --headless [options]

Headless mode runs the app without a window at a fixed frame time: it installs the add-on
(from --server, or from the packaged assets when no server is given), shows the download as a
progress bar on stderr, prints every platform log line to stdout as it happens, and ends with
the line "AddonLoadResult: <result>". With --open it then hands the stored file to the game.
Exit status: 0 on Success, 1 on any other result, 2 on bad arguments or a start-up failure.

Options:
  --headless            run without a window
  --server URL          base location of add-on files (the file is URL/NAME)
  --addon NAME          the add-on's file name (default demo-addon.mcaddon)
  --open                after a successful install, open the file with the game
  --data-dir DIR        persistent data directory (default $XDG_DATA_HOME/addon-app)
  --assets-dir DIR      packaged assets directory (default: assets beside the executable)
  --device-root DIR     where Android's /storage/emulated/0 lives on this machine
                        (default DATA/device); the game counts as installed when
                        DIR/storage/emulated/0/Android/data/com.mojang.minecraftpe exists
  --opener PROGRAM      program that opens the add-on file (default xdg-open)
  --stall-seconds N     a download that gets under 1 byte/s for N seconds ends as a
                        connection error (default 30)
  --frame-time SECONDS  length of one frame (default 1/60)
  --fast                run frames back to back instead of waiting out the frame time
  --timeout SECONDS     give up after this much frame time (default 600)
  --no-progress         no progress bar
  --help                this text
)";
}

}  // namespace App
