#pragma once
// The command line of addon-app.
//
// Every option is declared once, in Options.cpp's option table (name, value name, group, help
// line, value check); the result lands in a field of Options below. Adding an option is adding
// its field here and its line there. Checks between options (a mode that needs a scene, a
// phone size that the scale must fit) run after parsing, in the same file.
#include <stdexcept>
#include <string>
#include <vector>

#ifndef ADDON_APP_ID
#error "ADDON_APP_ID is the app's package id in the store, defined by the build"
#endif

namespace App {

struct Options {
    // The scene directory (scene.json and its assets folder); empty: the built-in scene
    // (app/BuiltInScene.h).
    // A path to a scene.json file is taken as its folder.
    std::string sceneDir;
    bool headless = false;
    std::string screenshot;   // PNG file to draw; empty: no screenshot
    double screenshotAt = 0;  // seconds of frame time before the screenshot is drawn
    bool atGiven = false;
    std::string script;       // script of user actions for a headless run
    std::string checkLayout;  // scene directory whose layout to check; empty: no check
    // en | pt | id: the language the app starts in, stored as the user's choice; empty: the
    // stored choice, else the locale (LC_ALL, LC_MESSAGES, LANG).
    std::string language;
    bool phoneGiven = false;  // --phone was given (the layout check then checks that phone only)
    int phoneWidth = 1080;    // the phone's screen in pixels (window shape, screenshot size)
    int phoneHeight = 2340;
    // Of the layout check: the phone's text size settings to check at (--font-scale 1,1.3,2).
    std::vector<float> fontScales{1.0f};
    double scale = 0;      // window or screenshot pixels per phone pixel; 0: the mode's default
    double quitAfter = 0;  // window: close after this many seconds; 0: when the user closes it
    std::string capture;   // window: PNG file that receives the last frame shown
    bool help = false;
    bool version = false;
    bool listObjects = false;          // print every object's path and its components, then exit
    bool watch = false;                // window: reload the scene when a file of its folder changes
    bool check = false;                // load SCENE_DIR, report every problem, run nothing
    bool listTypes = false;            // print the reference of component types
    std::string typesFormat = "text";  // of --list-types: text | markdown | json-schema
    bool expand = false;               // print SCENE_DIR's scene file as the loader reads it
    std::string dataDir;               // empty: the platform default
    std::string assetsDir;             // empty: the platform default
    std::string deviceRoot;            // empty: the platform default
    std::string serverPath;  // base location of add-on files; empty: load from the packaged assets
    std::string addonName = "demo-addon.mcaddon";
    // With a scene, --addon overrides the loader's ModName; when it names another file, the
    // loader's modSize and modSha256 (which describe the scene's file) are not checked.
    bool addonGiven = false;
    bool open = false;  // hand the file to the game after a successful install
    double frameTime = 1.0 / 60;
    bool fast = false;     // do not wait out the frame time between frames
    double timeout = 600;  // seconds of frame time before the run gives up
    std::string opener = "xdg-open";
    std::string browser = "xdg-open";  // program that opens links
    // A download that receives less than 1 KiB a second for this long has stalled and ends as a
    // connection error (a server that drips a few bytes a second is given up too). Half a minute
    // rides out a mobile network's hand-over or a server's pause and still tells the user within
    // the time they would wait at a frozen progress bar.
    long stallSeconds = 30;
    bool progressBar = true;
    // The test-mode ad SDKs: load time, fill rate, and (for runs nobody taps) how long a
    // full-screen ad stays before it closes itself; 0 keeps it until closed. The rewarded video
    // earns its reward after adRewardSeconds.
    double adLoadDelay = 0.5;
    double adFillRate = 1.0;
    double adAutoClose = -1;  // -1: the mode's default (headless 1 s, window 0)
    double adRewardSeconds = 5;
    // The app's identity in the store, and what the review stand-in answers.
    std::string packageId = ADDON_APP_ID;
    std::string reviewOutcome = "success";  // success | request-fails | launch-fails
};

// How the options say to run.
enum class Mode {
    Window,
    Headless,
    Help,
    Version,
    Check,
    ListTypes,
    CheckLayout,
    ListObjects,
    Expand
};
Mode ModeOf(const Options& options);

// A command line that cannot run; the message names the option and the value.
class OptionsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Parses the arguments after the program name; throws OptionsError.
Options ParseOptions(const std::vector<std::string>& args);

std::string HelpText();
std::string VersionText();  // "addon-app VERSION"

}  // namespace App
