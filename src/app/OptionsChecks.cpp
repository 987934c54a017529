// The checks between options, once all are read.
#include "app/OptionsChecks.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace App {

namespace {

// Two options of which one says what the other cannot do, and why.
struct Conflict {
    const char* first;
    const char* second;
    const char* why;
};

// The options that name a run of their own, and what each run leaves no room for.
const std::vector<Conflict>& Conflicts() {
    static const std::vector<Conflict> conflicts{
        {"--script", "--screenshot", "a script takes its pictures with `screenshot FILE` lines"},
        {"--script", "--headless",
         "a script runs without a window already, and --headless runs an install instead"},
        {"--screenshot", "--headless", "--headless runs an install, --screenshot draws a frame"},
        {"--check", "--list-types", "they are two runs; give one"},
        {"--check", "--check-layout", "they are two runs; give one"},
        {"--check", "--list-objects", "they are two runs; give one"},
        {"--check-layout", "--list-types", "they are two runs; give one"},
        {"--check-layout", "--list-objects", "they are two runs; give one"},
        {"--list-objects", "--list-types", "they are two runs; give one"},
        {"--expand", "--check", "they are two runs; give one"},
        {"--expand", "--check-layout", "they are two runs; give one"},
        {"--expand", "--list-objects", "they are two runs; give one"},
        {"--expand", "--list-types", "they are two runs; give one"},
    };
    return conflicts;
}

// The modes that run no scene, and the options that only a running scene uses.
constexpr const char* NoSceneModes[] = {"--check", "--list-types", "--check-layout",
                                        "--list-objects", "--expand"};
constexpr const char* RunOptions[] = {"--headless",   "--screenshot", "--script", "--watch",
                                      "--quit-after", "--capture",    "--open",   "--language"};

}  // namespace

void CheckTogether(const CLI::App& cli, Options& o) {
    if (o.help || o.version) return;
    o.atGiven = cli.count("--at") > 0;
    o.addonGiven = cli.count("--addon") > 0;
    o.phoneGiven = cli.count("--phone") > 0;
    auto given = [&](const char* name) { return cli.count(name) > 0; };
    for (const Conflict& c : Conflicts()) {
        if (given(c.first) && given(c.second))
            throw OptionsError(std::string(c.first) + " and " + c.second +
                               " cannot go together: " + c.why);
    }
    for (const char* mode : NoSceneModes) {
        if (!given(mode)) continue;
        for (const char* option : RunOptions) {
            if (!given(option)) continue;
            const bool everyLanguage = std::string_view(mode) == "--check-layout" &&
                                       std::string_view(option) == "--language";
            throw OptionsError(
                std::string(mode) + " runs no scene; leave out " + option +
                (everyLanguage ? " (the layout check lays out every language)" : ""));
        }
    }
    // The layout check takes its folder after the option or as SCENE_DIR, as --check does.
    if (given("--check-layout")) {
        if (!o.checkLayout.empty() && !o.sceneDir.empty())
            throw OptionsError("one scene directory only, got '" + o.checkLayout + "' and '" +
                               o.sceneDir + "'");
        if (o.checkLayout.empty()) {
            std::error_code error;
            if (o.sceneDir.empty()) throw OptionsError("--check-layout needs a SCENE_DIR");
            if (!std::filesystem::is_directory(o.sceneDir, error))
                throw OptionsError("--check-layout: no directory '" + o.sceneDir + "'");
            o.checkLayout = std::exchange(o.sceneDir, std::string());
        }
    }
    if (given("--font-scale") && !given("--check-layout"))
        throw OptionsError("--font-scale is for --check-layout SCENE_DIR");
    if (o.atGiven && o.screenshot.empty()) throw OptionsError("--at needs --screenshot FILE");
    if (cli.count("--format") > 0 && !o.listTypes)
        throw OptionsError("--format is for --list-types");
    if (!o.checkLayout.empty()) return;
    if (o.check && o.sceneDir.empty()) throw OptionsError("--check needs a SCENE_DIR");
    if (o.expand && o.sceneDir.empty()) throw OptionsError("--expand needs a SCENE_DIR");
    if (o.listObjects && o.sceneDir.empty()) throw OptionsError("--list-objects needs a SCENE_DIR");
    if (o.expand && o.sceneDir.empty()) throw OptionsError("--expand needs a SCENE_DIR");
    if (o.check || o.listTypes || o.listObjects || o.expand) return;
    if (ModeOf(o) == Mode::Window && o.sceneDir.empty())
        throw OptionsError(
            "no mode given: give a SCENE_DIR for the window, or --headless (see --help)");
    if (!o.screenshot.empty() && o.sceneDir.empty())
        throw OptionsError("--screenshot needs a SCENE_DIR: the built-in scene draws nothing");
    if (ModeOf(o) != Mode::Window) {
        const char* mode = given("--script")       ? "--script"
                           : given("--screenshot") ? "--screenshot"
                                                   : "--headless";
        for (const char* windowOnly : {"--quit-after", "--capture", "--watch"}) {
            if (given(windowOnly))
                throw OptionsError(std::string(windowOnly) +
                                   " is for the window: leave it out with " + mode +
                                   " (it ends by itself)");
        }
    }
    if (given("--watch") && o.sceneDir.empty())
        throw OptionsError("--watch reloads a scene: give its SCENE_DIR");
    if (o.open && !o.headless)
        throw OptionsError("--open is for --headless: it opens the file that run installs");
    // The picture cairo draws has at least one and at most 32767 pixels a side.
    if (o.scale > 0) {
        const double w = std::lround(o.phoneWidth * o.scale),
                     h = std::lround(o.phoneHeight * o.scale);
        if (w < 1 || h < 1 || w > 32767 || h > 32767) {
            std::ostringstream s;
            s << "--scale " << cli.get_option("--scale")->as<std::string>() << " makes the "
              << o.phoneWidth << "x" << o.phoneHeight << " phone " << w << "x" << h
              << " pixels: a picture has 1 to 32767 pixels a side";
            throw OptionsError(s.str());
        }
    }
    if (o.timeout / o.frameTime > 1e9)
        throw OptionsError(
            "--timeout over --frame-time is more than a billion frames: lower --timeout");
    // The add-on's address is serverPath/NAME: a trailing "/" would double the separator.
    while (o.serverPath.size() > 1 && o.serverPath.back() == '/' && !o.serverPath.ends_with("://"))
        o.serverPath.pop_back();
}

}  // namespace App
