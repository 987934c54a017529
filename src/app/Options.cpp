// The command line: the mode it selects, the parse and the help text. The option table (every
// option, what it takes and means, its value check) is OptionsTable.cpp; the checks between
// options, once all are read, are OptionsChecks.cpp. Sections here:
//   --help: its intro, and the parser that carries the table
//   the entry points: the mode, the parse, the help and version texts
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/OptionsChecks.h"
#include "app/OptionsTable.h"
#include "app/tools/SceneScript.h"

#ifndef ADDON_APP_VERSION
#error "ADDON_APP_VERSION is the project version, defined by the build"
#endif

namespace App {

namespace {

// ---- --help: its intro, and the parser that carries the table.

// The intro of --help: how the modes are started and what each does.
class HelpFormatter : public CLI::Formatter {
public:
    // Sets the width of the column that holds the option names, in characters.
    HelpFormatter() { column_width(24); }
    // Takes the place of CLI11's generated usage line, so the intro comes before the option
    // groups. The list of script commands is fetched from SceneScript and spliced between the two
    // raw strings, so it does not have to be repeated here. The line breaks inside the raw strings
    // are printed as they stand.
    std::string make_usage(const CLI::App*, std::string) const override {
        return R"(addon-app: presents one add-on for the game and installs it.

Usage: addon-app SCENE_DIR [options]                      the window
       addon-app --check SCENE_DIR                        lists every problem of a scene
       addon-app --list-types [--format markdown]         the component types of scene files
       addon-app --expand SCENE_DIR                       the scene file as the loader reads it
       addon-app [SCENE_DIR] --headless [options]         no window; installs the add-on
       addon-app [SCENE_DIR] --script FILE [options]      no window; runs a script of actions
       addon-app SCENE_DIR --screenshot FILE [--at SECONDS] [options]
       addon-app --check-layout SCENE_DIR [--phone WxH] [--font-scale LIST]
                                                          checks the scene's layout

SCENE_DIR holds scene.json and its assets folder (see docs/scene-format.md); without one the
headless modes run the built-in demo scene. Its assets folder is also the packaged assets
directory unless --assets-dir says otherwise.

The window mode opens an SDL window shaped like the phone (--phone), draws the scene and takes
the mouse or touch as the finger and Escape as the back key. Native notices show as toasts.
With --watch it loads the scene anew when a file of SCENE_DIR changes (an edit with problems
keeps the last good scene and shows them).

Screenshot mode runs the scene headless for SECONDS of frame time (default 0: after the first
frame), draws that frame into the PNG FILE and exits; it needs no display.

Script mode runs the scene headless and plays the script's taps, drags, back key, picks,
toggles, waits and watches (see README); it prints the platform log lines and the watched
events, and exits 0 when the script ran to its end, 1 when a command failed. One command a
line ("# " starts a comment):
)" + SceneFile::SceneScript::CommandList() +
               R"(
The layout check lays out every screen of the scene that a user can reach (the first page,
every page, with an install running and done, every box, the side menu open), in every
language, on a 1080x2340 and a 720x1280 phone, and prints a line for each text that overflows
its box, each pair of controls that overlap, each control under 48 dp or that takes no taps,
and whatever is drawn where the banner shows. Exit status 0 without faults, 1 with some.
--font-scale 1,1.3,2 checks it again as a user with large text sees it (Android's text size
setting scales every text, up to 2x, in boxes that keep their size); each fault is told at
the smallest scale it shows at.

Headless mode runs the app without a window at a fixed frame time: it installs the add-on
(from --server, or from the packaged assets when no server is given), shows the download as a
progress bar on stderr, prints every platform log line to stdout as it happens, and ends with
the line "AddonLoadResult: <result>". With --open it then hands the stored file to the game.

Check mode (--check) loads SCENE_DIR as every start does, runs nothing and prints every problem
of the scene on one line each: FILE:LINE:COLUMN: JSON-POINTER: object, field and what is wrong.
A start with a broken scene prints the same lines and exits 2. --list-types prints every
component type a scene may use, with its fields and operations (docs/components.md); with
--format json-schema it prints the JSON Schema of scene files that editors check them with
(docs/scene.schema.json). --expand prints SCENE_DIR's scene file with its values, strings files
and copies of templates written out, as the loader reads it.

Log lines go to stdout; error lines and messages (bad options, a scene that does not load, a
failed download with its address and reason) go to stderr.

SIGINT and SIGTERM end every mode: a download under way is stopped and its temporary file
removed, and the window closes as on its close button.
Exit status: 0 on success, 1 when the install, the open or a script command failed or --check
found a problem, 2 on bad arguments or a start-up failure, 130 on SIGINT, 143 on SIGTERM.
)";
    }
    std::string make_footer(const CLI::App*) const override { return {}; }
};

// The setup shared by parsing and help, so that the help text lists the very options the parser
// accepts. It has to run before cli is used for either.
void Describe(CLI::App& cli, Options& o) {
    cli.formatter(std::make_shared<HelpFormatter>());
    cli.set_help_flag();  // --help is an option of the table, so that it is grouped and checked
                          // like the others
    cli.allow_extras();   // unknown options and a second scene directory get messages of their own
    DeclareOptions(cli, o);
}

}  // namespace

// ---- The entry points: the mode, the parse, the help and version texts.

Mode ModeOf(const Options& o) {
    if (o.help) return Mode::Help;
    if (o.version) return Mode::Version;
    if (o.listTypes) return Mode::ListTypes;
    if (o.expand) return Mode::Expand;
    if (o.check) return Mode::Check;
    if (o.listObjects) return Mode::ListObjects;
    if (!o.checkLayout.empty()) return Mode::CheckLayout;
    if (o.headless || !o.screenshot.empty() || !o.script.empty()) return Mode::Headless;
    return Mode::Window;
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli("", "addon-app");
    Describe(cli, o);
    // The vector overload of parse takes arguments from the back. For "scene --at 2" the vector
    // therefore holds "2", "--at", "scene".
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // Translates the library's exception, validator refusals included, so that callers have
        // one type to catch and need not know CLI11.
        throw OptionsError(e.what());
    }
    // allow_extras makes the parser collect what it could not place instead of failing. The first
    // extra throws in either branch, so the loop gets no further: a leading dash marks an unknown
    // option, anything else a second directory.
    for (const std::string& extra : cli.remaining()) {
        if (!extra.empty() && extra[0] == '-')
            throw OptionsError("unknown option '" + extra + "' (see --help)");
        throw OptionsError("one scene directory only, got '" + o.sceneDir + "' and '" + extra +
                           "'");
    }
    // Comes after the extras so that a mistyped option is reported as such, and not as a missing
    // mode or scene.
    CheckTogether(cli, o);
    return o;
}

std::string HelpText() {
    // A throwaway object: the table needs fields to bind to, but nothing is parsed into them.
    Options o;
    CLI::App cli("", "addon-app");
    Describe(cli, o);
    // The loop below takes one newline out of a run of three and searches again from the start, so
    // longer runs shrink as well until no more than two stand together.
    std::string text = cli.help();
    // CLI11 ends each group with two blank lines; one is enough.
    for (auto at = text.find("\n\n\n"); at != std::string::npos; at = text.find("\n\n\n"))
        text.erase(at, 1);
    return text;
}

// The version is the string the build defines; the check near the top stops compilation when it is
// not set.
std::string VersionText() { return std::string("addon-app ") + ADDON_APP_VERSION + "\n"; }

}  // namespace App
