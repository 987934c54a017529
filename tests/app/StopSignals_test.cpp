// SIGINT and SIGTERM end every mode promptly and cleanly: the download that runs is stopped, its
// temporary file removed, the add-on stored earlier kept, and the exit status is 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

using namespace TestSupport;

namespace {

constexpr const char* SimpleScene = ADDON_SOURCE_DIR "/tests/fixtures/simple-scene";

// A name ending in ".part" marks a download that has not finished; the test uses it both to see
// that one has begun and that none is left.
bool HasPartialFile(const std::filesystem::path& dir) {
    for (const std::string& name : ListDirectory(dir.string()))
        if (name.ends_with(".part")) return true;
    return false;
}

// Waits until the condition holds; false after the limit.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // The steady clock keeps the limit right even if the system time is changed during the wait.
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tried before any sleep, so one that already holds returns at once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Sets up an install that cannot finish by itself: an older add-on is in place, the server stops
// sending part-way, and the scripts wait far longer than the test does. Only the signal can end
// these runs in time.
class StopSignals : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory must exist before the earlier add-on is written into it.
        std::filesystem::create_directories(Data());
        // A good add-on from an earlier install, and a server that stalls half-way through the new
        // one.
        WriteFile((Data() / "pack.mcaddon").string(), "the earlier good add-on");
        // The server sends 16 KiB of a 64 KiB body and then stalls, which holds the download open
        // until the signal comes.
        server.Serve("/files/pack.mcaddon",
                     LocalHttpServer::Route::StallAfter(std::string(64 * 1024, 'n'), 16 * 1024));
        WriteFile(Path("install.script"),
                  "tap Canvas/Page/InstallButton\n"
                  "await AddonLoader AddonLoader.OnModLoadEnd 600\n");
        WriteFile(Path("long.script"), "wait 600\n");
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }
    std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
    // These options point the run at the stalling server and at the same file name as the earlier
    // add-on, so a wrongly stored download would overwrite it.
    std::vector<std::string> Common() const {
        return {"--no-progress",      "--data-dir",   Data().string(),
                "--device-root",      Path("device"), "--server",
                server.Url("/files"), "--addon",      "pack.mcaddon"};
    }
    TempDir dir;
    LocalHttpServer server;
};

}  // namespace

TEST_F(StopSignals, EveryModeEndsWithinTwoSecondsKeepingTheEarlierFile) {
    struct Case {
        std::string name;
        std::vector<std::string> args;
        bool downloads;  // the signal comes in the middle of a download
        int signal;
    };
    // The cases run in turn on one data directory and one server, so anything a case leaves behind
    // is met by the next.
    for (const Case& c : std::vector<Case>{
             {"headless install", {"--headless"}, true, SIGINT},
             {"headless install, fast", {"--headless", "--fast"}, true, SIGTERM},
             {"script during a download",
              {SimpleScene, "--script", Path("install.script")},
              true,
              SIGTERM},
             {"script waiting",
              {SimpleScene, "--script", Path("long.script"), "--fast"},
              false,
              SIGINT},
         }) {
        SCOPED_TRACE(c.name);
        // The server counts requests over all cases, so the count is taken before the app starts;
        // the wait below then needs one more than that and cannot be met by an earlier case.
        const int requestsBefore = server.RequestCount("/files/pack.mcaddon");
        std::vector<std::string> args = c.args;
        for (const std::string& a : Common()) args.push_back(a);
        AppProcess app(args, dir.Path());
        if (c.downloads) {
            ASSERT_TRUE(server.WaitForRequests("/files/pack.mcaddon", requestsBefore + 1));
            // A request alone does not show that anything is on disk, so the signal waits for the
            // temporary file as well.
            ASSERT_TRUE(WaitUntil([&] { return HasPartialFile(Data()); }))
                << "no download under way";
        } else {
            ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Data() / "settings.db"); }));
            // Gives the script time to get into its long wait before the signal.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        // Taken before the signal is sent, so the measured time includes its delivery.
        const auto signalled = std::chrono::steady_clock::now();
        app.Signal(c.signal);
        // The limit is longer than the two seconds allowed below, so a slow stop is still measured
        // and reported with its time.
        const AppProcess::Exit exit = app.Wait(std::chrono::seconds(10));
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();

        // SIGINT is 2 and SIGTERM is 15, giving 130 and 143.
        EXPECT_EQ(exit.status, 128 + c.signal) << exit.out << exit.err;
        EXPECT_LT(took, 2.0);
        EXPECT_NE(exit.err.find(c.signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"),
                  std::string::npos)
            << exit.err;
        EXPECT_FALSE(HasPartialFile(Data()));
        EXPECT_EQ(ReadFile((Data() / "pack.mcaddon").string()), "the earlier good add-on");
        // A stop is not a failed download: no error line about it.
        EXPECT_EQ(exit.err.find("failed"), std::string::npos) << exit.err;
    }
}

TEST_F(StopSignals, TheWindowClosesAsOnItsCloseButton) {
    // Without a script or the headless option the app opens its window; SDL's offscreen driver
    // lets that work without a display. Leak detection is turned off for this process only.
    AppProcess app({SimpleScene, "--data-dir", Data().string(), "--device-root", Path("device")},
                   dir.Path(), {},
                   {{"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "detect_leaks=0"}});
    // Waiting for the first frame makes sure that the signal meets an open window. The stderr text
    // after the check is fetched only if the wait fails.
    ASSERT_TRUE(WaitUntil([&] {
        return app.OutputSoFar().find("First frame shown") != std::string::npos;
    })) << app.Wait(std::chrono::seconds(1)).err;
    app.Signal(SIGTERM);
    const AppProcess::Exit exit = app.Wait(std::chrono::seconds(2));
    EXPECT_EQ(exit.status, 143) << exit.err;
    EXPECT_NE(exit.out.find("Window closed after"), std::string::npos) << exit.out;
    // Sound opened after the first frame; without a sound device it goes into nothing, quietly.
    EXPECT_EQ(exit.err.find("ALSA"), std::string::npos) << exit.err;
}
