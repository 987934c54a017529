// The addon-app binary in headless mode, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/AppFileNames.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using namespace TestSupport;

namespace {

using AppRun = AppProcess::Exit;

// Runs addon-app with the arguments and waits for it; its output lands in `dir`.
AppRun RunApp(const TempDir& dir, const std::vector<std::string>& args,
              const std::string& workDir = {}) {
    return RunAppToEnd(args, dir.Path(), workDir);
}

// GoogleTest builds a new fixture for each test, so runs share a data directory only within one
// test. Assets, data, device root and opener are siblings under `dir`, and the game counts as
// absent until InstallGame() is called.
class HeadlessApp : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "assets");
        // The stand-in for the game: records the path it was asked to open.
        WriteFile(Opener(),
                  "#!/bin/sh\nprintf '%s' \"$1\" > '" + (dir.Path() / "opened").string() + "'\n");
        // The app starts the opener as a program, so the script needs its execute bit. Once it has
        // run, the file `opened` holds its first argument; if it never ran, there is no such file.
        std::filesystem::permissions(Opener(), std::filesystem::perms::owner_all);
    }
    std::string Opener() const { return (dir.Path() / "opener.sh").string(); }
    // Puts the common options first and the test's own after them. Every path option points into
    // `dir`, so a second run in the same test finds the store, log and add-ons of the first.
    std::vector<std::string> Args(std::vector<std::string> extra) const {
        std::vector<std::string> a{"--headless",
                                   "--fast",
                                   "--no-progress",
                                   "--data-dir",
                                   (dir.Path() / "data").string(),
                                   "--assets-dir",
                                   (dir.Path() / "assets").string(),
                                   "--device-root",
                                   (dir.Path() / "device").string(),
                                   "--opener",
                                   Opener()};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    // An empty directory at the game's data path under the device root is enough for the app to
    // take the game as installed; no package is needed.
    void InstallGame() const {
        std::filesystem::create_directories(
            dir.Path() / "device/storage/emulated/0/Android/data/com.mojang.minecraftpe");
    }
    TempDir dir;
};

}  // namespace

TEST_F(HeadlessApp, HelpAndBadArguments) {
    AppRun help = RunApp(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    // In order: an unknown option, a negative number, an option missing its value, no arguments at
    // all, zero seconds and a fraction of a second. Each must end with status 2, which sets a bad
    // command line apart from the status 1 of a failed install.
    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"--headless", "--frame-time", "-1"},
                                               {"--headless", "--server"},
                                               {},
                                               {"--headless", "--stall-seconds", "0"},
                                               {"--headless", "--stall-seconds", "1.5"}}) {
        AppRun r = RunApp(dir, bad);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("addon-app: "), std::string::npos) << r.err;
    }
}

TEST_F(HeadlessApp, InstallsFromServerAndOpensWithTheGameInstalled) {
    LocalHttpServer server;
    server.Serve("/files/pack.mcaddon", LocalHttpServer::Route::Body(AddonArchive()));
    InstallGame();
    AppRun r =
        RunApp(dir, Args({"--server", server.Url("/files"), "--addon", "pack.mcaddon", "--open"}));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("AddonLoadResult: Success"), std::string::npos) << r.out;
    const std::string stored = (dir.Path() / "data" / "pack.mcaddon").string();
    EXPECT_EQ(ReadFile(stored), AddonArchive());
    // The opener prints with '%s' and no newline, so the file must equal the stored path exactly.
    // It also shows that the app hands over the installed copy and not the server's address.
    EXPECT_EQ(ReadFile((dir.Path() / "opened").string()), stored);
}

TEST_F(HeadlessApp, InstallsFromAssetsAndShowsNotInstalledWithoutTheGame) {
    WriteFile((dir.Path() / "assets" / "demo.mcaddon").string(), AddonArchive());
    // With no --server given, the add-on is taken from the assets directory.
    AppRun r = RunApp(dir, Args({"--addon", "demo.mcaddon", "--open"}));
    // Installed, but the open failed: that is not a success.
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.err.find("installed but not opened"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("AddonLoadResult: Success"), std::string::npos);
    // The newline in the searched text pins the end of the notice, so extra words after it would
    // fail the check.
    EXPECT_NE(r.out.find("Notice: Minecraft is not installed\n"), std::string::npos) << r.out;
    // One line for one notice.
    EXPECT_EQ(r.out.find("Minecraft is not installed"), r.out.rfind("Minecraft is not installed"))
        << r.out;
    // The opener must not have been started at all, not merely have failed.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "opened"));
}

TEST_F(HeadlessApp, ServerErrorEndsInUnknownErrorWithTheLogLine) {
    LocalHttpServer server;
    server.Serve("/files/pack.mcaddon", LocalHttpServer::Route::Status(404, "missing"));
    AppRun r = RunApp(dir, Args({"--server", server.Url("/files"), "--addon", "pack.mcaddon"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("AddonLoadResult: UnknownError"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("ProtocolError "), std::string::npos) << r.err;
    // The failure is also kept in the data directory, where it outlasts the run's terminal output.
    EXPECT_NE(
        ReadFile((dir.Path() / "data" / "error-reports.jsonl").string()).find("ProtocolError"),
        std::string::npos);
}

TEST_F(HeadlessApp, SceneDirectoryGivenRelativeToTheWorkingDirectory) {
    // The scene path resolves only because the run starts in the source directory. Args() is left
    // out, so no assets directory, device root or opener is set, while --data-dir keeps what the
    // run stores under `dir`.
    AppRun r = RunApp(dir,
                      {"examples/demo", "--headless", "--fast", "--no-progress", "--data-dir",
                       (dir.Path() / "data").string()},
                      ADDON_SOURCE_DIR);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("AddonLoadResult: Success"), std::string::npos) << r.out;
}

TEST_F(HeadlessApp, AnAddonNamedLikeOneOfTheAppsFilesLeavesThemAsTheyWere) {
    LocalHttpServer server;
    server.Serve("/files/pack.mcaddon", LocalHttpServer::Route::Body(AddonArchive()));
    // "Settings.DB" differs from the store's name only in case; on a file system that ignores case
    // it would be the same file.
    const std::vector<std::string> names{"settings.db", "app.log", "error-reports.jsonl",
                                         "Settings.DB"};
    // The server does have these files, so a failure below cannot come from a 404, and a download
    // let through would leave this text behind.
    for (const std::string& name : names)
        server.Serve("/files/" + name, LocalHttpServer::Route::Body("not the app's"));
    const std::filesystem::path data = dir.Path() / "data";
    const auto install = [&](const std::string& name) {
        return RunApp(dir, Args({"--server", server.Url("/files"), "--addon", name}));
    };
    AppRun first = install("pack.mcaddon");
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    const std::string logBefore = ReadFile((data / "app.log").string());
    ASSERT_FALSE(logBefore.empty());

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        AppRun r = install(name);
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_NE(r.out.find("AddonLoadResult: UnknownError"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("would be stored as \"" + name + "\", a name the app keeps for"),
                  std::string::npos)
            << r.err;
        // No request at all: the name is refused before the download starts, not when the file is
        // saved.
        EXPECT_EQ(server.RequestCount("/files/" + name), 0);
        // rfind with position 0 matches only at the start, so a result of 0 means "begins with". A
        // store overwritten by the served text would lose its SQLite header.
        EXPECT_EQ(ReadFile((data / "settings.db").string()).rfind("SQLite format 3", 0), 0u);
        // The log may grow with each run, but everything from the first run must still stand at
        // its front.
        EXPECT_EQ(ReadFile((data / "app.log").string()).rfind(logBefore, 0), 0u)
            << "the log goes on where it was";
        EXPECT_EQ(ReadFile((data / "error-reports.jsonl").string()).find("not the app's"),
                  std::string::npos);
        // On a file system that tells case apart, this catches a file stored beside the real
        // store.
        EXPECT_FALSE(std::filesystem::exists(data / "Settings.DB"));
    }
    // The store still reads: the next start installs as the first did.
    AppRun again = install("pack.mcaddon");
    EXPECT_EQ(again.status, 0) << again.out << again.err;
    // Whatever the app itself keeps in its data directory is among the names it refuses.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        // Fails when the app starts keeping a new file here without adding its name to
        // AppFileNames, since an add-on of that name could then overwrite it.
        EXPECT_TRUE(name == "pack.mcaddon" || Platform::AppFileNames::IsAppFile(name)) << name;
    }
}

TEST_F(HeadlessApp, AnAddonNameWrittenEscapedIsAskedForAsWrittenAndStoredUnderIt) {
    LocalHttpServer server;
    // The escape is part of the name: "%20" is neither escaped again to "%2520" in the request nor
    // turned into a space in the stored file name.
    server.Serve("/files/My%20Addon.mcaddon", LocalHttpServer::Route::Body(AddonArchive()));
    AppRun r =
        RunApp(dir, Args({"--server", server.Url("/files"), "--addon", "My%20Addon.mcaddon"}));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("AddonLoadResult: Success"), std::string::npos) << r.out;
    EXPECT_EQ(ReadFile((dir.Path() / "data" / "My%20Addon.mcaddon").string()), AddonArchive());
}
