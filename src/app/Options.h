#pragma once
// The command line of addon-app.
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;     // empty: the platform default
    std::string assetsDir;   // empty: the platform default
    std::string deviceRoot;  // empty: the platform default
    std::string serverPath;  // base location of add-on files; empty: load from the packaged assets
    std::string addonName = "demo-addon.mcaddon";
    bool open = false;          // hand the file to the game after a successful install
    double frameTime = 1.0 / 60;
    bool fast = false;          // do not wait out the frame time between frames
    double timeout = 600;       // seconds of frame time before the run gives up
    std::string opener = "xdg-open";
    // A download that receives less than 1 byte a second for this long has stalled and ends as a
    // connection error. Half a minute rides out a mobile network's hand-over or a server's pause
    // and still tells the user within the time they would wait at a frozen progress bar.
    long stallSeconds = 30;
    bool progressBar = true;
};

// Parses argv; throws std::invalid_argument with a message that names the bad argument.
Options ParseOptions(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace App
