// SIGINT and SIGTERM end every mode promptly and cleanly: the download that runs is stopped, its
// temporary file removed, the add-on stored earlier kept, and the exit status is 128 + the signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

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

// Another process's hold on the settings database, as a second app or a backup tool takes it: an
// exclusive lock that the app's start waits for until it is let go.
class SettingsHeldElsewhere {
public:
    explicit SettingsHeldElsewhere(const std::string& path) {
        if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) throw std::runtime_error("open");
        Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    }
    ~SettingsHeldElsewhere() { Release(); }
    // Lets go: the transaction ends and the connection closes.
    void Release() {
        if (!_db) return;
        Exec("COMMIT");
        sqlite3_close(_db);
        _db = nullptr;
    }
    // The settings file written the app's way, with one setting to find again afterwards.
    static void Make(const std::string& path) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(
            db,
            "PRAGMA journal_mode=WAL; CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
            "int_value INTEGER, text_value TEXT); "
            "INSERT INTO settings VALUES('Kept', 7, NULL)",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    static long long KeptValue(const std::string& path) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        long long value = -1;
        sqlite3_prepare_v2(db, "SELECT int_value FROM settings WHERE key = 'Kept'", -1, &stmt,
                           nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return value;
    }

private:
    void Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
    }
    sqlite3* _db = nullptr;
};

class StopSignals : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Data());
        // A good add-on from an earlier install, and a server that stalls half-way through the new
        // one.
        WriteFile((Data() / "pack.mcaddon").string(), "the earlier good add-on");
        server.Serve("/files/pack.mcaddon",
                     LocalHttpServer::Route::StallAfter(std::string(64 * 1024, 'n'), 16 * 1024));
        WriteFile(Path("install.script"),
                  "tap Canvas/Page/InstallButton\n"
                  "await AddonLoader AddonLoader.OnModLoadEnd 600\n");
        // Long enough that even frames back to back (--fast) are still stepping when the signal
        // comes.
        WriteFile(Path("long.script"), "wait 86400\n");
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }
    std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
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

TEST_F(StopSignals, AStopWhileTheStartWaitsForTheSettingsEndsEveryModeAsAStop) {
    struct Case {
        std::string name;
        std::vector<std::string> args;
        int signal;
    };
    const std::string settings = (Data() / "settings.db").string();
    SettingsHeldElsewhere::Make(settings);
    const std::map<std::string, std::string> offscreen{{"SDL_VIDEODRIVER", "offscreen"},
                                                       {"LSAN_OPTIONS", "detect_leaks=0"}};
    for (const Case& c : std::vector<Case>{
             {"headless install", {"--headless", "--fast"}, SIGTERM},
             {"script", {SimpleScene, "--script", Path("long.script"), "--fast"}, SIGINT},
             {"screenshot", {SimpleScene, "--screenshot", Path("shot.png"), "--at", "1"}, SIGTERM},
             {"window", {SimpleScene}, SIGTERM},
             {"live preview", {SimpleScene, "--watch"}, SIGINT},
         }) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        for (const std::string& a : Common()) args.push_back(a);
        SettingsHeldElsewhere held(settings);
        AppProcess app(args, dir.Path(), {}, offscreen);
        // The signal comes while the start waits (or, on a slow machine, just before it does:
        // either way before the first frame).
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        app.Signal(c.signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held.Release();
        const AppProcess::Exit exit = app.Wait(std::chrono::seconds(20));

        EXPECT_EQ(exit.signal, 0) << exit.err;
        EXPECT_EQ(exit.status, 128 + c.signal) << exit.out << exit.err;
        EXPECT_NE(exit.err.find(c.signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM"),
                  std::string::npos)
            << exit.err;
        EXPECT_EQ(SettingsHeldElsewhere::KeptValue(settings), 7);
        EXPECT_EQ(ReadFile((Data() / "pack.mcaddon").string()), "the earlier good add-on");
        EXPECT_FALSE(HasPartialFile(Data()));
        EXPECT_FALSE(std::filesystem::exists(Path("shot.png")));
    }
}

TEST_F(StopSignals, AStopThatARunDoesNotLookForStillEndsItAsAStop) {
    // --check never looks for a stop; its scene file is a pipe, so that the signal surely comes
    // while the check reads it.
    const std::filesystem::path scene = dir.Path() / "piped";
    std::filesystem::create_directories(scene);
    ASSERT_EQ(mkfifo((scene / "scene.json").c_str(), 0600), 0);
    AppProcess app({"--check", scene.string()}, dir.Path());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    app.Signal(SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    WriteFile((scene / "scene.json").string(), R"({"objects": []})");
    const AppProcess::Exit exit = app.Wait(std::chrono::seconds(20));

    EXPECT_NE(exit.out.find("no problems"), std::string::npos) << exit.out << exit.err;
    EXPECT_EQ(exit.status, 143) << exit.err;
    EXPECT_NE(exit.err.find("stopped by SIGTERM"), std::string::npos) << exit.err;
}

TEST_F(StopSignals, TheWindowClosesAsOnItsCloseButtonAlsoFromItsSleep) {
    // Under a display the loop sleeps in the display's wait while the page stands still: the
    // signal has to wake it. SDL's offscreen driver has no such wait.
    const VirtualDisplay display(dir.Path() / "display");
    std::map<std::string, std::string> onDisplay = display.Environment();
    onDisplay["LSAN_OPTIONS"] = "detect_leaks=0";
    const std::map<std::string, std::map<std::string, std::string>> environments = {
        {"offscreen", {{"SDL_VIDEODRIVER", "offscreen"}, {"LSAN_OPTIONS", "detect_leaks=0"}}},
        {"display", onDisplay}};
    for (const auto& [name, environment] : environments) {
        SCOPED_TRACE(name);
        AppProcess app(
            {SimpleScene, "--data-dir", Data().string(), "--device-root", Path("device")},
            dir.Path(), {}, environment);
        ASSERT_TRUE(WaitUntil([&] {
            return app.OutputSoFar().find("First frame shown") != std::string::npos;
        })) << app.Wait(std::chrono::seconds(1)).err;
        app.Signal(SIGTERM);
        const AppProcess::Exit exit = app.Wait(std::chrono::seconds(2));
        EXPECT_EQ(exit.status, 143) << exit.err;
        EXPECT_NE(exit.out.find("Window closed after"), std::string::npos) << exit.out;
        // Sound opened after the first frame; without a sound device it goes into nothing,
        // quietly.
        EXPECT_EQ(exit.err.find("ALSA"), std::string::npos) << exit.err;
    }
}
