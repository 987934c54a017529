// The option table, and the checks of a single option's value that it names.
#include "app/OptionsTable.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AddonServerAddress.h"
#include "platform/AppFileNames.h"

namespace App {

namespace {

// ---- Value checks. Each returns what is wrong with the value, or "" when it is good; CLI11
// puts the option's name in front ("--frame-time: needs a positive number, got '-1'").

bool ReadNumber(const std::string& text, double& value) {
    // strtod reads nothing from an empty text and leaves end at its start, which is also its end,
    // so without this line an empty value would pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno when a number overflows but never clears it, so an error left by an
    // earlier call would refuse a good number.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The whole text has to be the number: "5s" stops at the s and is refused. 1e999 fails by
    // errno, while inf and nan, which strtod does read, fail by isfinite. value may have been
    // written even when the result is false.
    return end == text.c_str() + text.size() && errno == 0 && std::isfinite(value);
}

// Builds the check for one range: max is included, min only when minIncluded is set. The lambda
// copies the bounds and the wording, since it runs during the parse, after this call has returned.
CLI::Validator Number(double min, double max, bool minIncluded, const std::string& need) {
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            double v = 0;
            if (ReadNumber(text, v) && (minIncluded ? v >= min : v > min) && v <= max) return {};
            return "needs " + need + ", got '" + text + "'";
        },
        "");
}
// With min left out, 0 is refused here, while NonNegative below accepts it.
const CLI::Validator Positive = Number(0, 1e9, false, "a positive number");
const CLI::Validator NonNegative = Number(0, 1e9, true, "a number of 0 or more");
const CLI::Validator Fraction = Number(0, 1, true, "a number from 0 to 1");

// curl counts stall time in whole seconds.
const CLI::Validator WholeSeconds(
    [](std::string& text) -> std::string {
        // ReadNumber alone would let 30.0, 1e2 or +30 through. The digits-only test refuses them,
        // so a value that passes is written plainly, like 30.
        double v = 0;
        if (ReadNumber(text, v) && v >= 1 && v <= 86400 && std::floor(v) == v &&
            text.find_first_not_of("0123456789") == std::string::npos)
            return {};
        return "needs a whole number of seconds from 1 to 86400, got '" + text + "'";
    },
    "");

// Both limits are included and hold for the width and the height alike; PhoneSize builds its
// message from them.
constexpr int PhoneMin = 100, PhoneMax = 8192;

// A phone's text size setting scales every text: Android offers about 0.85 to 2.
constexpr double FontScaleMin = 0.5, FontScaleMax = 3;

// Replaces scales only when every item is good; on false it is left as it was. For "1,1.3,2" the
// loop takes three turns, with start at 0, 2 and 6.
bool ReadFontScales(const std::string& text, std::vector<float>& scales) {
    std::vector<float> read;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        double v = 0;
        // For the last item comma is npos, and the huge count that comma - start then gives makes
        // substr take the rest of the text. An empty item, as in "1,,2" or after the comma of
        // "1,", is refused by ReadNumber.
        if (!ReadNumber(text.substr(start, comma - start), v) || v < FontScaleMin ||
            v > FontScaleMax)
            return false;
        read.push_back(static_cast<float>(v));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    scales = std::move(read);
    return true;
}

const CLI::Validator FontScales(
    [](std::string& text) -> std::string {
        // The numbers read here are dropped: the check only judges the text, and the callback of
        // --font-scale reads it again into the options.
        std::vector<float> scales;
        if (ReadFontScales(text, scales)) return {};
        return "needs font scales from 0.5 to 3 separated by commas (like 1,1.3,2), got '" + text +
               "'";
    },
    "");

bool ReadPhone(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    // An x at either end leaves one side empty. The digits test below would let an empty side
    // through, and stoi would throw on it.
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    // Digits only means no sign, no space and no second x. At most five of them keep stoi from
    // overflowing, as 99999 is the largest number it can meet.
    if (w.find_first_not_of("0123456789") != std::string::npos ||
        h.find_first_not_of("0123456789") != std::string::npos || w.size() > 5 || h.size() > 5)
        return false;
    // Both are written before the range test, so "50x2340" returns false with 50 and 2340 already
    // stored. PhoneSize therefore reads into locals, and the options are written only from a text
    // that has passed.
    width = std::stoi(w);
    height = std::stoi(h);
    return width >= PhoneMin && height >= PhoneMin && width <= PhoneMax && height <= PhoneMax;
}

// The app lays its pages out for a phone held upright: a landscape screen is refused rather
// than drawn with pages that do not fit.
const CLI::Validator PhoneSize(
    [](std::string& text) -> std::string {
        int w = 0, h = 0;
        if (!ReadPhone(text, w, h))
            return "needs WIDTHxHEIGHT in pixels (" + std::to_string(PhoneMin) + " to " +
                   std::to_string(PhoneMax) + "), got '" + text + "'";
        // Equal sides pass: 1080x1080 is accepted, 2340x1080 is refused.
        if (w > h)
            return "is landscape: the app lays out for an upright phone (width at most height), "
                   "got '" +
                   text + "'";
        return {};
    },
    "");

// Where add-on files come from: the same rule as a scene's AddonLoader.serverPath.
const CLI::Validator ServerAddress(
    [](std::string& text) -> std::string { return Platform::AddonServerAddressProblem(text); }, "");

const CLI::Validator OneOfReviewOutcomes(
    [](std::string& text) -> std::string {
        // The words are compared exactly, case included, so "Success" is refused.
        if (text == "success" || text == "request-fails" || text == "launch-fails") return {};
        return "is success, request-fails or launch-fails, got '" + text + "'";
    },
    "");

// Two or more names joined by dots, each an ASCII letter and then letters, digits or _.
bool IsDottedName(std::string_view text) {
    // Plain range tests keep to ASCII whatever the locale is, so the bytes of an accented letter
    // are refused.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t names = 0;
    // The <= gives the empty name after a closing dot a turn of its own, so "com.example." is
    // refused, and so is an empty text. In "a.b" start goes 0, 2, 4 and the loop ends with names
    // at 2.
    for (std::size_t start = 0; start <= text.size(); ++names) {
        // Without a further dot, find gives npos, the largest size_t, and min turns it into the
        // end of the text.
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view name = text.substr(start, dot - start);
        if (name.empty() || !letter(name.front())) return false;
        for (char c : name)
            if (!letter(c) && !digit(c) && c != '_') return false;
        start = dot + 1;
    }
    // A single name such as "app" gets through the loop with names at 1 and fails here.
    return names >= 2;
}

// The package id names the app's data directory too: it has to be one folder name there, beside
// the files that the built-in demo keeps.
const CLI::Validator PackageId(
    [](std::string& text) -> std::string {
        // The form also rules out "/", "." and "..", so the id stays one folder when
        // RunDirectories appends it to the platform's data directory.
        if (!IsDottedName(text))
            return "needs names of letters, digits and _ joined by dots (com.example.app), got '" +
                   text + "'";
        if (Platform::AppFileNames::IsAppFile(text))
            return "is the name of one of the app's own files, got '" + text + "'";
        return {};
    },
    "");

const CLI::Validator ReadableFile(
    [](std::string& text) -> std::string {
        // With an error_code the file test answers false for a path it cannot look up, instead of
        // throwing. access then tests the read permission, which is_regular_file does not look at.
        std::error_code error;
        if (!std::filesystem::is_regular_file(text, error) || access(text.c_str(), R_OK) != 0)
            return "no readable file '" + text + "'";
        return {};
    },
    "");

const CLI::Validator ExistingDirectory(
    [](std::string& text) -> std::string {
        // A path that is missing or cannot be looked up counts as no directory; the error_code
        // keeps the lookup from throwing.
        std::error_code error;
        if (!std::filesystem::is_directory(text, error)) return "no directory '" + text + "'";
        return {};
    },
    "");

// A scene is named by its folder; a path to its scene.json is taken as that folder.
const CLI::Validator SceneFolder(
    [](std::string& text) -> std::string {
        // Refuses nothing and may rewrite the text: "demo/scene.json" becomes "demo" and a bare
        // "scene.json" becomes ".", if that file exists. It has to be attached with transform,
        // because CLI11's check does not keep changes to the text.
        const std::filesystem::path path(text);
        std::error_code error;
        if (path.filename() == "scene.json" && std::filesystem::is_regular_file(path, error))
            text = path.has_parent_path() ? path.parent_path().string() : ".";
        return {};
    },
    "");

// A file the run will write: its folder has to be there and writable.
const CLI::Validator WritableFile(
    [](std::string& text) -> std::string {
        if (text.empty()) return "needs a file name";
        // A bare "shot.png" has an empty parent path, which is_directory would not accept, so the
        // working directory is named as ".".
        std::filesystem::path folder = std::filesystem::path(text).parent_path();
        if (folder.empty()) folder = ".";
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return "cannot write '" + text + "': no directory '" + folder.string() + "'";
        // The permission is tested on the folder, since the file itself need not exist yet.
        if (access(folder.c_str(), W_OK) != 0)
            return "cannot write '" + text + "': the directory '" + folder.string() +
                   "' is not writable";
        // Catches a name like "out/": its parent path is "out", so the folder tests above pass,
        // but there is no file name left to write. An existing file is accepted.
        if (std::filesystem::is_directory(text, error))
            return "cannot write '" + text + "': it is a directory";
        return {};
    },
    "");
// ---- The option table: every option, in the order and groups that --help shows.

constexpr const char* ModesGroup = "Modes";
constexpr const char* SceneGroup = "Scene and data";
constexpr const char* NetworkGroup = "Network";
constexpr const char* AdsGroup = "Test-mode ads";
constexpr const char* TimingGroup = "Timing";
constexpr const char* OtherGroup = "Other";

}  // namespace

// CLI11 keeps references to the fields, and the callbacks capture o by reference, so o has to
// outlive the parse of cli. An option that is not given leaves its field at the default from
// Options. The order of the calls is the order in --help, and equal group strings put options
// under one heading.
void DeclareOptions(CLI::App& cli, Options& o) {
    cli.add_flag("--headless", o.headless, "run without a window and install the add-on")
        ->group(ModesGroup);
    cli.add_option("--screenshot", o.screenshot, "draw the frame at --at into a PNG file and exit")
        ->type_name("FILE")
        ->check(WritableFile)
        ->group(ModesGroup);
    // 0 has to pass, being the default.
    cli.add_option("--at", o.screenshotAt, "when to take the screenshot, in frame time (default 0)")
        ->type_name("SECONDS")
        ->check(NonNegative)
        ->group(ModesGroup);
    cli.add_option("--script", o.script, "run a script of user actions headless")
        ->type_name("FILE")
        ->check(ReadableFile)
        ->group(ModesGroup);
    // The folder may come after the option or, as for --check, anywhere as SCENE_DIR.
    cli.add_option("--check-layout", o.checkLayout,
                   "check the layout of a scene: every screen a user can reach, in every\n"
                   "language, on a 1080x2340 and a 720x1280 phone (or on --phone), at\n"
                   "font scale 1 (or at --font-scale); the folder may also be given as\n"
                   "SCENE_DIR")
        ->type_name("[SCENE_DIR]")
        ->expected(0, 1)
        ->transform(SceneFolder)
        ->check(ExistingDirectory)
        ->group(ModesGroup);
    // A callback is used because one value holds a whole list. Its result can be ignored: CLI11
    // runs the checks first, and FontScales has accepted the same text with the same
    // ReadFontScales.
    cli.add_option_function<std::string>(
           "--font-scale", [&o](const std::string& text) { ReadFontScales(text, o.fontScales); },
           "of --check-layout: the phone's text size settings to check at, like\n"
           "1,1.3,2 (default 1; Android scales every text up to 2x)")
        ->type_name("LIST")
        ->check(FontScales)
        ->group(ModesGroup);
    cli.add_option("--quit-after", o.quitAfter, "window: close by itself after this many seconds")
        ->type_name("SECONDS")
        ->check(Positive)
        ->group(ModesGroup);
    cli.add_option("--capture", o.capture,
                   "window: write the last frame shown to a PNG file when it closes")
        ->type_name("FILE")
        ->check(WritableFile)
        ->group(ModesGroup);
    cli.add_flag("--open", o.open,
                 "after a successful install, open the file with the game (exit status\n"
                 "1 when that fails)")
        ->group(ModesGroup);
    cli.add_flag("--list-objects", o.listObjects,
                 "print every object's path and its components, and exit")
        ->group(ModesGroup);
    cli.add_flag("--watch", o.watch,
                 "window: reload the scene when a file of SCENE_DIR changes; an edit with\n"
                 "problems keeps the last good scene and shows them")
        ->group(ModesGroup);
    cli.add_flag("--check", o.check,
                 "load SCENE_DIR without running it and list every problem with its place\n"
                 "(exit 0 when there is none, 1 with the list)")
        ->group(ModesGroup);
    cli.add_flag("--list-types", o.listTypes,
                 "print every component type of scene files with its fields and\n"
                 "operations")
        ->group(ModesGroup);
    // RunListTypes compares these same words and prints text for whatever it does not know, so a
    // new format has to be added in both places.
    cli.add_option("--format", o.typesFormat,
                   "of --list-types: text (default), markdown (docs/components.md) or\n"
                   "json-schema (docs/scene.schema.json)")
        ->type_name("X")
        ->check(CLI::IsMember({"text", "markdown", "json-schema"}))
        ->group(ModesGroup);
    cli.add_flag("--expand", o.expand,
                 "print SCENE_DIR's scene file as the loader reads it: values, strings\n"
                 "and copies of templates written out")
        ->group(ModesGroup);

    // A name without dashes makes this a positional argument. Unlike --check-layout it has no
    // ExistingDirectory check, so a folder that does not exist gets through the table.
    cli.add_option("SCENE_DIR", o.sceneDir,
                   "scene.json and its assets folder (default: the built-in demo scene)")
        ->type_name("")
        ->transform(SceneFolder)
        ->group(SceneGroup);
    // One value fills two fields, hence the callback. PhoneSize has passed the text before it
    // runs, so ReadPhone succeeds here.
    cli.add_option_function<std::string>(
           "--phone",
           [&o](const std::string& text) { ReadPhone(text, o.phoneWidth, o.phoneHeight); },
           "the phone's upright screen in pixels (default 1080x2340): the window's shape\n"
           "and the screenshot's size; the canvas keeps the scene's width")
        ->type_name("WxH")
        ->check(PhoneSize)
        ->group(SceneGroup);
    cli.add_option("--scale", o.scale,
                   "window or screenshot pixels per phone pixel (window default: fits the\n"
                   "display; screenshot default 1)")
        ->type_name("FACTOR")
        ->check(Positive)
        ->group(SceneGroup);
    // There is no check, so the folder need not exist yet. A relative path is stored as typed, and
    // RunDirectories makes it absolute.
    cli.add_option("--data-dir", o.dataDir,
                   "persistent data directory (default $XDG_DATA_HOME/addon-app/ID for a\n"
                   "scene, ID its --package-id; $XDG_DATA_HOME/addon-app for the built-in\n"
                   "scene; the screenshot and script modes use a fresh temporary one)")
        ->type_name("DIR")
        ->group(SceneGroup);
    // The directory has to exist already, unlike the one of --data-dir.
    cli.add_option("--assets-dir", o.assetsDir,
                   "packaged assets directory (default: the scene's assets folder, or the\n"
                   "installed demo's)")
        ->type_name("DIR")
        ->check(ExistingDirectory)
        ->group(SceneGroup);
    cli.add_option("--device-root", o.deviceRoot,
                   "where Android's /storage/emulated/0 lives on this machine\n"
                   "(default DATA/device); the game counts as installed when\n"
                   "DIR/storage/emulated/0/Android/data/com.mojang.minecraftpe exists")
        ->type_name("DIR")
        ->group(SceneGroup);
    cli.add_option("--addon", o.addonName,
                   "the add-on's file name (default demo-addon.mcaddon); with a scene it\n"
                   "overrides the loader's ModName, and a name other than the scene's\n"
                   "drops the loader's modSize and modSha256 checks (they describe the\n"
                   "scene's file)")
        ->type_name("NAME")
        ->group(SceneGroup);
    cli.add_option("--language", o.language,
                   "the language the app starts in: en, pt or id. It is stored as the\n"
                   "user's choice (as a pick in the language dropdown is); without it a\n"
                   "stored choice decides, and on a first run the locale (LC_ALL,\n"
                   "LC_MESSAGES, LANG)")
        ->type_name("X")
        ->check(CLI::IsMember({"en", "pt", "id"}))
        ->group(SceneGroup);
    cli.add_option("--opener", o.opener, "program that opens the add-on file (default xdg-open)")
        ->type_name("PROGRAM")
        ->group(SceneGroup);
    cli.add_option("--browser", o.browser, "program that opens links (default xdg-open)")
        ->type_name("PROGRAM")
        ->group(SceneGroup);
    // The check sees only an id that was typed, not the default. RunDirectories tests the id once
    // more before it builds a path from it. ADDON_APP_ID has to be a string literal, as it is
    // joined to the help text around it.
    cli.add_option("--package-id", o.packageId,
                   "the app's package id in the store (default " ADDON_APP_ID
                   "); a\n"
                   "scene's default data directory is named by it")
        ->type_name("ID")
        ->check(PackageId)
        ->group(SceneGroup);
    cli.add_option("--review-outcome", o.reviewOutcome,
                   "what the in-app review stand-in answers: success, request-fails\n"
                   "or launch-fails (default success)")
        ->type_name("X")
        ->check(OneOfReviewOutcomes)
        ->group(SceneGroup);

    // The check leaves the text unchanged, so a trailing "/" is still in the field after the
    // parse; CheckTogether takes it off.
    cli.add_option("--server", o.serverPath,
                   "base address of add-on files (the file is URL/NAME; a trailing / is\n"
                   "dropped): http, https or file; with a scene it overrides the\n"
                   "loader's serverPath and loads from the server")
        ->type_name("URL")
        ->check(ServerAddress)
        ->group(NetworkGroup);
    cli.add_option("--stall-seconds", o.stallSeconds,
                   "a download that gets under 1 KiB/s for N seconds ends as a\n"
                   "connection error (default 30)")
        ->type_name("N")
        ->check(WholeSeconds)
        ->group(NetworkGroup);
    // The option switches something off while the field says that it is on. A plain flag would
    // store true, so the callback stores false.
    cli.add_flag_callback(
           "--no-progress", [&o] { o.progressBar = false; }, "no progress bar on stderr")
        ->group(NetworkGroup);

    cli.add_option("--ad-load-delay", o.adLoadDelay, "seconds a load takes (default 0.5)")
        ->type_name("S")
        ->check(NonNegative)
        ->group(AdsGroup);
    cli.add_option("--ad-fill-rate", o.adFillRate,
                   "share of loads that bring an ad, 0 to 1 (default 1)")
        ->type_name("F")
        ->check(Fraction)
        ->group(AdsGroup);
    // 0 has a meaning of its own here, so the check must let it through.
    cli.add_option("--ad-auto-close", o.adAutoClose,
                   "a full-screen ad closes itself after S seconds (default 1\n"
                   "headless, 0 = stays until closed in the window)")
        ->type_name("S")
        ->check(NonNegative)
        ->group(AdsGroup);
    cli.add_option("--ad-reward-seconds", o.adRewardSeconds,
                   "the rewarded video's countdown (default 5)")
        ->type_name("S")
        ->check(NonNegative)
        ->group(AdsGroup);

    // The value has to be a plain number: "1/60" stops at the slash and is refused, while 0.02
    // passes. 0 is refused because frames of no length would never move the time on.
    cli.add_option("--frame-time", o.frameTime, "length of one frame (default 1/60)")
        ->type_name("SECONDS")
        ->check(Positive)
        ->group(TimingGroup);
    cli.add_flag("--fast", o.fast,
                 "run frames back to back instead of waiting out the frame time. The\n"
                 "test-mode ads keep the run's clock (their loads, auto-close and\n"
                 "countdown pass with the frames); downloads, the ad-keys fetch and\n"
                 "the cool-down between two full-screen ads take real time, so a\n"
                 "fast run may reach a point before they end")
        ->group(TimingGroup);
    cli.add_option("--timeout", o.timeout,
                   "a download that takes longer ends as a connection error; the\n"
                   "headless install gives up once this much frame time and as much\n"
                   "real time have passed (default 600)")
        ->type_name("SECONDS")
        ->check(Positive)
        ->group(TimingGroup);

    // CLI11 gives an App its own -h,--help and throws when a name is added twice, so the caller
    // has to remove that one before this call. This flag only sets o.help; it prints nothing and
    // does not end the parse.
    cli.add_flag("-h,--help", o.help, "this text")->group(OtherGroup);
    cli.add_flag("--version", o.version, "the program's version")->group(OtherGroup);
}

}  // namespace App
