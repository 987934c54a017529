// addon-app: the command line entry point.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/ObjectList.h"
#include "app/Options.h"
#include "app/SceneTools.h"
#include "app/StopSignals.h"
#include "app/WindowRunner.h"
#include "layout_check/LayoutCheck.h"
#include "platform/Errors.h"
#include "scene/SceneLoadError.h"

namespace {

// Works out the process exit status for one command line. An exception derived from std::exception
// ends here as a message on stderr and a status; anything else passes through to main's caller.
int Run(int argc, char** argv) {
    App::Options options;
    try {
        // argv[0], the program's name, is left out, so ParseOptions sees the arguments alone.
        options = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "addon-app: %s\n", e.what());
        return 2;
    }
    if (App::ModeOf(options) == App::Mode::Help) {
        std::fputs(App::HelpText().c_str(), stdout);
        return 0;
    }
    if (App::ModeOf(options) == App::Mode::Version) {
        std::fputs(App::VersionText().c_str(), stdout);
        return 0;
    }
    try {
        if (App::ModeOf(options) == App::Mode::ListTypes) return App::RunListTypes(options);
        if (App::ModeOf(options) == App::Mode::Check) return App::RunCheck(options);
        if (App::ModeOf(options) == App::Mode::Expand) return App::RunExpand(options);
        if (App::ModeOf(options) == App::Mode::ListObjects) return App::RunListObjects(options);
        if (App::ModeOf(options) == App::Mode::CheckLayout) {
            // A phone given on the command line replaces the default list by a list of that one
            // size; it is not added to it.
            const std::vector<LayoutCheck::PhoneSize> phones =
                options.phoneGiven
                    ? std::vector<LayoutCheck::PhoneSize>{{options.phoneWidth, options.phoneHeight}}
                    : LayoutCheck::DefaultPhones;
            return LayoutCheck::RunLayoutCheck(options.checkLayout, std::cout, std::cerr, phones,
                                               options.fontScales);
        }
        if (App::ModeOf(options) == App::Mode::Window) return App::RunWindow(options);
        // Whatever mode none of the tests above took runs headless, so a new mode needs its own
        // test before this line.
        return App::RunHeadless(options);
    } catch (const App::Stopped& e) {
        std::fprintf(stderr, "addon-app: %s\n", e.what());
        return App::StopSignals::ExitStatus();
    } catch (const SceneFile::SceneLoadError& e) {
        // The same lines as --check prints.
        App::PrintProblems(e, options.sceneDir, stderr);
        // 2 even when a stop signal came as well; main then replaces it by the signal's status.
        return 2;
    } catch (const Platform::CorruptStoreError& e) {
        std::fprintf(stderr, "addon-app: %s Move it aside to start with default settings.\n",
                     e.what());
        return 2;
    } catch (const std::exception& e) {
        // A stop that came during start-up still ends as a stop.
        std::fprintf(stderr, "addon-app: %s\n", e.what());
        // With SIGTERM (15) received this gives 128 + 15 = 143, and 2 when no signal came.
        return App::StopSignals::StopRequested() ? App::StopSignals::ExitStatus() : 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    App::StopSignals::Install();
    const int status = Run(argc, argv);
    // A stop that came after the run's last look at it (while it wound down, or in a mode that
    // never looks) still ends the process as a stop.
    if (App::StopSignals::StopRequested() && status != App::StopSignals::ExitStatus()) {
        // Reached only when the status is not yet the signal's. After SIGINT a run that returned
        // 130 has printed its own line and skips this; one that returned 0 is reported here and
        // leaves with 130.
        std::fprintf(stderr, "addon-app: stopped by %s\n", App::StopSignals::Name().c_str());
        return App::StopSignals::ExitStatus();
    }
    return status;
}
