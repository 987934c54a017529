// The window's live preview (--watch) as an author uses it, under a virtual X display: an edit of
// a strings file reloads the scene in the same window with the same data directory, back on the
// page the author was on; an edit that
// breaks the scene keeps the last good one and shows its problems on screen; the next good edit
// loads again. Each step waits for the log line of the one before (no fixed sleeps), and SIGTERM
// closes the window at the end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

using namespace TestSupport;
namespace fs = std::filesystem;

TEST(LivePreview, GoodEditsReloadABrokenOneKeepsTheSceneAndShowsItsProblems) {
    ASSERT_EQ(std::system("command -v xvfb-run >/dev/null"), 0)
        << "xvfb-run is missing: run scripts/setup.sh";
    TempDir dir;
    const fs::path app = dir.Path() / "app";
    fs::copy(ADDON_SOURCE_DIR "/examples/minimal", app, fs::copy_options::recursive);
    const auto path = [&](const std::string& name) { return (dir.Path() / name).string(); };
    // The author's edits, each once the app has said it took the one before.
    WriteFile(path("drive.sh"), R"sh(#!/bin/sh
log="$1"; app="$2"
until_logged() { n=0; until grep -q "$1" "$log"; do n=$((n + 1)); [ $n -gt 1200 ] && exit 1; sleep 0.05; done; }
until_logged "First frame shown"
sed -i 's/"Continue"/"Go on"/' "$app/strings/en.json"
until_logged "Scene reloaded"
sed -i 's/"sprite": "icon"/"sprite": "nope"/' "$app/scene.json"
until_logged "Scene not reloaded"
sed -i 's/"sprite": "nope"/"sprite": "icon"/' "$app/scene.json"
n=0; until [ "$(grep -c "Back on page" "$log")" -ge 2 ]; do n=$((n + 1)); [ $n -gt 1200 ] && exit 1; sleep 0.05; done
sleep 0.5
kill -TERM "$(cat "$3")"
)sh");
    const std::string command =
        "sh '" + path("drive.sh") + "' '" + path("log") + "' '" + app.string() + "' '" +
        path("pid") + "' & " +
        "LSAN_OPTIONS=detect_leaks=0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "xvfb-run -a -s '-screen 0 1280x1024x24' sh -c 'echo $$ > \"$0\"; exec \"$@\"' '" +
        path("pid") + "' '" + ADDON_APP_BINARY + "' '" + app.string() +
        "' --watch --scale 0.3 --quit-after 120 --capture '" + path("window.png") +
        "' --data-dir '" + path("data") + "' --no-progress >'" + path("log") + "' 2>&1; " +
        "status=$?; wait; exit $status";
    const int raw = std::system(command.c_str());
    const std::string log = ReadFile(path("log"));
    // SIGTERM closes the window the ordinary way and ends the run with 128 + 15.
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 143) << log;

    const std::size_t first = log.find("First frame shown");
    const std::size_t reloaded = log.find("Scene reloaded: " + app.string());
    const std::size_t refused = log.find("Scene not reloaded: 1 problem(s)");
    ASSERT_NE(first, std::string::npos) << log;
    ASSERT_NE(reloaded, std::string::npos) << log;
    ASSERT_NE(refused, std::string::npos) << log;
    EXPECT_LT(first, reloaded);
    EXPECT_LT(reloaded, refused);
    EXPECT_NE(log.find("field 'Image.sprite': no image asset \"nope\"", refused), std::string::npos)
        << log;
    EXPECT_NE(log.find("Scene reloaded", refused), std::string::npos)
        << "the fix after the broken edit was not loaded";
    // Each reload comes back to the page the author was on.
    EXPECT_NE(log.find("Back on page Canvas/ConsentPage", reloaded), std::string::npos) << log;
    EXPECT_NE(log.find("Window closed after"), std::string::npos) << log;
    // One data directory throughout: the reload is a new start of the app on the same store.
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "settings.db"));

    // The last frame: the consent page of the fixed scene, its problems no longer shown (the
    // button's green where the notes stood).
    const PngImage shot(path("window.png"));
    EXPECT_EQ(shot.Width(), 324);
    const unsigned page = shot.Pixel(8, 8) >> 8;
    EXPECT_NEAR(static_cast<int>(page >> 16), 0x1b, 8);
    const unsigned button = shot.Pixel(shot.Width() / 2 - 60, shot.Height() - 90) >> 8;
    EXPECT_NEAR(static_cast<int>((button >> 8) & 0xff), 0xa0, 24) << std::hex << button;
}
