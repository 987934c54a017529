// The window's live preview (--watch) as an author uses it, on a virtual X display: an edit of
// a strings file reloads the scene in the same window with the same data directory, back on the
// page the author was on; an edit that
// breaks the scene keeps the last good one and shows its problems on screen; the next good edit
// loads again. Each step waits for the log line of the one before (no fixed sleeps), and SIGTERM
// closes the window at the end.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

// Replaces `from` in the file with `to` and saves it the way editors do (a new file renamed over
// the old one), so that the watcher never reads it half written.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file.string());
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    text.replace(at, from.size(), to);
    const fs::path saved = file.string() + ".saved";
    WriteFile(saved.string(), text);
    fs::rename(saved, file);
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(LivePreview, GoodEditsReloadABrokenOneKeepsTheSceneAndShowsItsProblems) {
    TempDir dir;
    const fs::path app = dir.Path() / "app";
    fs::copy(ADDON_SOURCE_DIR "/examples/minimal", app, fs::copy_options::recursive);
    const auto path = [&](const std::string& name) { return (dir.Path() / name).string(); };
    const VirtualDisplay display(dir.Path() / "display");
    AppProcess preview(
        {app.string(), "--watch", "--scale", "0.3", "--quit-after", "120", "--capture",
         path("window.png"), "--data-dir", path("data"), "--no-progress"},
        dir.Path(), {}, display.Environment());
    // The app's log file holds its information and error lines in the order it wrote them.
    const fs::path logFile = dir.Path() / "data" / "app.log";
    const auto logSoFar = [&] { return fs::exists(logFile) ? ReadFile(logFile.string()) : ""; };
    // Waits up to a minute for the log to show what the step before did.
    const auto until = [&](const std::function<bool(const std::string&)>& logged) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!logged(logSoFar())) {
            if (std::chrono::steady_clock::now() >= deadline || !preview.Running()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    };
    const auto untilLogged = [&](const std::string& line) {
        return until([&](const std::string& log) { return log.find(line) != std::string::npos; });
    };
    // The author's edits, each once the app has said it took the one before.
    const bool edited = [&] {
        if (!untilLogged("First frame shown")) return false;
        Edit(app / "strings/en.json", "\"Continue\"", "\"Go on\"");
        if (!untilLogged("Scene reloaded")) return false;
        Edit(app / "scene.json", "\"sprite\": \"icon\"", "\"sprite\": \"nope\"");
        if (!untilLogged("Scene not reloaded")) return false;
        Edit(app / "scene.json", "\"sprite\": \"nope\"", "\"sprite\": \"icon\"");
        if (!until([](const std::string& log) { return Count(log, "Back on page") >= 2; }))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return true;
    }();
    preview.Signal(SIGTERM);
    const AppProcess::Exit exit = preview.Wait();
    const std::string log = logSoFar();
    EXPECT_TRUE(edited) << "a step of the author's was not taken\n" << log;
    // SIGTERM closes the window the ordinary way and ends the run with 128 + 15.
    ASSERT_EQ(exit.status, 143) << exit.out << exit.err;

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
