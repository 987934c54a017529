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

double ParseNonNegative(const std::string& flag, const std::string& value) {
    std::size_t used = 0;
    double v = -1;
    try {
        v = std::stod(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != value.size() || !(v >= 0)) {
        throw std::invalid_argument(flag + " needs a number of 0 or more, got '" + value + "'");
    }
    return v;
}

void ParsePhone(const std::string& value, Options& o) {
    const auto x = value.find('x');
    try {
        std::size_t a = 0, b = 0;
        const int w = std::stoi(value.substr(0, x), &a), h = x == std::string::npos ? 0 : std::stoi(value.substr(x + 1), &b);
        if (x != std::string::npos && a == x && b == value.size() - x - 1 && w >= 100 && h >= 100 && w <= 8192 && h <= 8192) {
            o.phoneWidth = w;
            o.phoneHeight = h;
            return;
        }
    } catch (const std::exception&) {
    }
    throw std::invalid_argument("--phone needs WIDTHxHEIGHT in pixels (100 to 8192), got '" + value + "'");
}

double ParseFraction(const std::string& flag, const std::string& value) {
    const double v = ParseNonNegative(flag, value);
    if (v > 1) throw std::invalid_argument(flag + " needs a number from 0 to 1, got '" + value + "'");
    return v;
}

}  // namespace

Mode ModeOf(const Options& o) {
    if (o.help) return Mode::Help;
    if (o.headless || !o.screenshot.empty() || !o.script.empty()) return Mode::Headless;
    return Mode::Window;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    bool atGiven = false;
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
        else if (a == "--addon") {
            o.addonName = value();
            o.addonGiven = true;
        }
        else if (a == "--open") o.open = true;
        else if (a == "--frame-time") o.frameTime = ParsePositive(a, value());
        else if (a == "--fast") o.fast = true;
        else if (a == "--timeout") o.timeout = ParsePositive(a, value());
        else if (a == "--opener") o.opener = value();
        else if (a == "--stall-seconds") o.stallSeconds = ParseWholeSeconds(a, value());
        else if (a == "--no-progress") o.progressBar = false;
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--at") {
            o.screenshotAt = ParseNonNegative(a, value());
            atGiven = true;
        } else if (a == "--script") o.script = value();
        else if (a == "--phone") ParsePhone(value(), o);
        else if (a == "--scale") o.scale = ParsePositive(a, value());
        else if (a == "--quit-after") o.quitAfter = ParsePositive(a, value());
        else if (a == "--capture") o.capture = value();
        else if (a == "--ad-load-delay") o.adLoadDelay = ParseNonNegative(a, value());
        else if (a == "--ad-fill-rate") o.adFillRate = ParseFraction(a, value());
        else if (a == "--ad-auto-close") o.adAutoClose = ParseNonNegative(a, value());
        else if (a == "--ad-reward-seconds") o.adRewardSeconds = ParseNonNegative(a, value());
        else if (a == "--package-id") o.packageId = value();
        else if (a == "--review-outcome") {
            o.reviewOutcome = value();
            if (o.reviewOutcome != "success" && o.reviewOutcome != "request-fails" && o.reviewOutcome != "launch-fails")
                throw std::invalid_argument("--review-outcome is success, request-fails or launch-fails, got '" +
                                            o.reviewOutcome + "'");
        }
        else if (!a.empty() && a[0] == '-') throw std::invalid_argument("unknown argument '" + a + "' (see --help)");
        else if (o.sceneDir.empty()) o.sceneDir = a;
        else throw std::invalid_argument("one scene directory only, got '" + o.sceneDir + "' and '" + a + "'");
    }
    if (atGiven && o.screenshot.empty()) throw std::invalid_argument("--at needs --screenshot FILE");
    if (!o.help && ModeOf(o) == Mode::Window && o.sceneDir.empty()) {
        throw std::invalid_argument("no mode given: give a SCENE_DIR for the window, or --headless (see --help)");
    }
    if (!o.screenshot.empty() && o.sceneDir.empty()) {
        throw std::invalid_argument("--screenshot needs a SCENE_DIR: the built-in scene draws nothing");
    }
    return o;
}

std::string HelpText() {
    return R"(addon-app: presents one add-on for the game and installs it.

Usage: addon-app SCENE_DIR [options]                      the window
       addon-app [SCENE_DIR] --headless [options]         no window; installs the add-on
       addon-app [SCENE_DIR] --script FILE [options]      no window; runs a script of actions
       addon-app SCENE_DIR --screenshot FILE [--at SECONDS] [options]

SCENE_DIR holds scene.json and its assets folder (see docs/scene-format.md); without one the
headless modes run the built-in demo scene. Its assets folder is also the packaged assets
directory unless --assets-dir says otherwise.

The window mode opens an SDL window shaped like the phone (--phone), draws the scene and takes
the mouse or touch as the finger and Escape as the back key. Native notices show as toasts.

Screenshot mode runs the scene headless for SECONDS of frame time (default 0: after the first
frame), draws that frame into the PNG FILE and exits; it needs no display.

Script mode runs the scene headless and plays the script's taps, drags, back key, picks,
toggles, waits and watches (see README); it prints the platform log lines and the watched
events, and exits 0 when the script ran to its end, 1 when a command failed.

Headless mode runs the app without a window at a fixed frame time: it installs the add-on
(from --server, or from the packaged assets when no server is given), shows the download as a
progress bar on stderr, prints every platform log line to stdout as it happens, and ends with
the line "AddonLoadResult: <result>". With --open it then hands the stored file to the game.
Exit status: 0 on Success, 1 on any other result, 2 on bad arguments or a start-up failure.

Options:
  --headless            run without a window
  --screenshot FILE     draw the frame at --at into a PNG file and exit
  --at SECONDS          when to take the screenshot, in frame time (default 0)
  --script FILE         run a script of user actions headless
  --phone WxH           the phone's screen in pixels (default 1080x2340): the window's shape and
                        the screenshot's size; the canvas keeps the scene's width
  --scale FACTOR        window or screenshot pixels per phone pixel (window default: fits the
                        display; screenshot default 1)
  --quit-after SECONDS  window: close by itself after this many seconds
  --capture FILE        window: write the last frame shown to a PNG file when it closes
  --server URL          base location of add-on files (the file is URL/NAME); with a scene it
                        overrides the loader's serverPath and loads from the server
  --addon NAME          the add-on's file name (default demo-addon.mcaddon)
  --open                after a successful install, open the file with the game
  --data-dir DIR        persistent data directory (default $XDG_DATA_HOME/addon-app)
  --assets-dir DIR      packaged assets directory (default: assets beside the executable)
  --device-root DIR     where Android's /storage/emulated/0 lives on this machine
                        (default DATA/device); the game counts as installed when
                        DIR/storage/emulated/0/Android/data/com.mojang.minecraftpe exists
  --opener PROGRAM      program that opens the add-on file (default xdg-open)
  --stall-seconds N     a download that gets under 1 KiB/s for N seconds ends as a
                        connection error (default 30)
}

  --ad-load-delay S     test-mode ads: seconds a load takes (default 0.5)
  --ad-fill-rate F      test-mode ads: share of loads that bring an ad, 0 to 1 (default 1)
  --ad-auto-close S     test-mode ads: a full-screen ad closes itself after S seconds
                        (default 1 headless, 0 = stays until closed in the window)
  --ad-reward-seconds S test-mode ads: the rewarded video's countdown (default 5)
  --package-id ID       the app's package id in the store (default com.example.addonpage)
  --review-outcome X    what the in-app review stand-in answers: success, request-fails or
                        launch-fails (default success)
  --frame-time SECONDS  length of one frame (default 1/60)
  --fast                run frames back to back instead of waiting out the frame time
  --timeout SECONDS     give up after this much frame time (default 600); in the window,
                        a download that takes longer ends as a connection error
  --no-progress         no progress bar
  --help                this text
)";
}

}  // namespace App
