// The add-on download against a real nginx on loopback when things go wrong: the server dies
// mid-transfer or stalls, answers 404 or 500, redirects in a loop, or shows a certificate nobody
// trusts; the disk fills up or the data directory may not be written; the user aborts, or starts
// a second install while the first still runs.
//
// Every case checks the whole outcome: the AddonLoadResult, the notice the user sees, the error
// line in the log (only server and data errors write one), the error report (not for connection
// errors, aborts and permission errors), that no partial file remains in the data directory, and
// that the add-on stored by an earlier install is still there, byte for byte.
//
// The cases run the addon-app binary in headless mode; those that need a hand on the loader
// during the transfer (abort, second install) or a data directory the app cannot even start in
// (no access) drive the AddonLoader in-process over the same real parts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "addon_load/RealApp.h"
#include "reliability/HeadlessAppProcess.h"
#include "reliability/NginxServer.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TestPlatform.h"
#include "support/ZipArchives.h"

using namespace std::chrono_literals;
using namespace AddonLoadTests;
using namespace TestSupport;
using Reliability::HeadlessAppProcess;
using Reliability::NginxServer;
namespace fs = std::filesystem;

namespace {

constexpr const char* kEarlier = "the add-on as an earlier install stored it";

// The demo scene's English notices.
constexpr const char* kNoConnection = "No internet connection";
constexpr const char* kSomethingWrong = "Something went wrong, try again";
constexpr const char* kDiskFull = "Not enough free space";
const std::vector<std::string> kAllNotices{kNoConnection, kSomethingWrong, kDiskFull,
                                           "No access to storage"};

std::string Body(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

// A data directory that already holds pack.mcaddon from an earlier install.
void StoreEarlier(const std::string& dataDir) {
    fs::create_directories(dataDir);
    WriteFile(dataDir + "/pack.mcaddon", kEarlier);
}

std::vector<std::string> PartialFiles(const std::string& dataDir) {
    std::vector<std::string> partial;
    for (const auto& name : ListDirectory(dataDir))
        if (name.ends_with(".part")) partial.push_back(name);
    return partial;
}

struct Expected {
    const char* result;     // the name of the AddonLoadResult
    const char* notice;     // the notice text, or nullptr for none
    const char* errorLine;  // the start of the log's error line, or nullptr for no error line
    bool reported;          // one error report
    // The partial file and its resume record stay (a break from a server that offers ranges).
    bool keepsResumable = false;
    // Part of the reason the terminal line gives after the address, or nullptr for any.
    const char* reason = nullptr;
};

// What a headless run must have done; "" when it did, else what was wrong (for use in a child
// too).
std::string CheckRun(const HeadlessAppProcess::Run& run, const std::string& dataDir,
                     const Expected& e) {
    std::string wrong;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) wrong += what + "; ";
    };
    expect(run.exitStatus == 1, "exit status " + std::to_string(run.exitStatus));
    expect(run.out.find(std::string("AddonLoadResult: ") + e.result + "\n") != std::string::npos,
           std::string("no result ") + e.result);
    for (const auto& notice : kAllNotices) {
        const bool shown = run.out.find(notice) != std::string::npos;
        expect(shown == (e.notice && notice == e.notice),
               "notice '" + notice + (shown ? "' shown" : "' missing"));
    }
    // The terminal says what failed: the address asked for, the result and the reason.
    const std::string failed = std::string(" failed (") + e.result + ")";
    const auto line = run.err.find("addon-app: the download of http");
    expect(line != std::string::npos &&
               run.err.find("/pack.mcaddon" + failed + ": ", line) != std::string::npos,
           "no terminal line with the address and the reason");
    if (e.reason)
        expect(run.err.find(e.reason) != std::string::npos, std::string("no reason ") + e.reason);
    if (e.errorLine) {
        expect(run.err.find(e.errorLine) != std::string::npos,
               std::string("no error line ") + e.errorLine);
    } else {
        // Nothing else on stderr.
        std::size_t lines = 0;
        for (char ch : run.err) lines += ch == '\n';
        expect(lines == 1, "unexpected error output");
    }
    const std::string reports = dataDir + "/error-reports.jsonl";
    const std::string reportText = fs::exists(reports) ? ReadFile(reports) : "";
    const auto reportCount = std::count(reportText.begin(), reportText.end(), '\n');
    expect(reportCount == (e.reported ? 1 : 0), std::to_string(reportCount) + " error reports");
    std::size_t records = 0;
    for (const auto& name : ListDirectory(dataDir)) records += name.ends_with(".resume");
    if (e.keepsResumable) {
        expect(PartialFiles(dataDir).size() == 1 && records == 1,
               "no resumable partial file and record");
    } else {
        expect(PartialFiles(dataDir).empty(), "a partial file remains");
        expect(records == 0, "a resume record remains");
    }
    expect(fs::exists(dataDir + "/pack.mcaddon") && ReadFile(dataDir + "/pack.mcaddon") == kEarlier,
           "the add-on stored earlier was lost or changed");
    if (!wrong.empty()) wrong += "\nstdout:\n" + run.out + "stderr:\n" + run.err;
    return wrong;
}

}  // namespace

// Answers of the server that end the load, each through the app as a user runs it. The stall bound
// is 1 s here (the default of 30 s is for real networks; see Options.h).
TEST(FaultMatrix, ServerAnswersThatEndTheInstall) {
    LocalHttpServer backend;  // behind nginx: sends a part of the body, then nothing
    backend.Serve("/stall/pack.mcaddon",
                  LocalHttpServer::Route::StallAfter(Body(1 << 20), 64 * 1024));
    NginxServer nginx({.locations = "location /missing/ { return 404; }\n"
                                    "location /broken/ { return 500; }\n"
                                    "location /loop/ { return 302 $uri; }\n"
                                    "location /stall/ { proxy_pass " +
                                    backend.Url("") +
                                    "; proxy_buffering off; proxy_read_timeout 60s; }\n",
                       .tls = true});
    nginx.AddFile("files/pack.mcaddon", Body(4096));
    struct Case {
        const char* name;
        std::string server;
        Expected expected;
    };
    const std::vector<Case> cases{
        {"404",
         nginx.Url("/missing"),
         {"UnknownError", kSomethingWrong, "ProtocolError HTTP/1.1 404 Not Found", true, false,
          "): HTTP/1.1 404 Not Found"}},
        {"500",
         nginx.Url("/broken"),
         {"UnknownError", kSomethingWrong, "ProtocolError HTTP/1.1 500 Internal Server Error",
          true}},
        {"redirect loop",
         nginx.Url("/loop"),
         {"UnknownError", kSomethingWrong, "ProtocolError Redirect limit", true}},
        {"untrusted certificate",
         nginx.TlsUrl("/files"),
         {"ConnectionError", kNoConnection, nullptr, false, false, "certificate"}},
        {"stall", nginx.Url("/stall"), {"ConnectionError", kNoConnection, nullptr, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string data = (dir.Path() / "data").string();
        StoreEarlier(data);
        const auto run = HeadlessAppProcess::RunToEnd(
            {"--server", c.server, "--addon", "pack.mcaddon", "--stall-seconds", "1"}, data);
        EXPECT_EQ(CheckRun(run, data, c.expected), "");
        // curl measures the speed over its last 5 s, so after a burst a stall ends the load some
        // 5 s after the stall bound (about 6 s here).
        EXPECT_LT(run.took, 10s) << "the stall bound ends the load";
    }
}

TEST(FaultMatrix, TheSameServerDeliversWhenNothingGoesWrong) {
    // The counterpart of every case here: the same nginx, the same app, the file arrives.
    NginxServer nginx({.locations = "", .tls = false});
    nginx.AddFile("files/pack.mcaddon", AddonArchive(256 * 1024));
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    const auto run = HeadlessAppProcess::RunToEnd(
        {"--server", nginx.Url("/files"), "--addon", "pack.mcaddon"}, data);
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("AddonLoadResult: Success\n"), std::string::npos) << run.out;
    EXPECT_EQ(ReadFile(data + "/pack.mcaddon"), AddonArchive(256 * 1024));
    EXPECT_TRUE(PartialFiles(data).empty());
}

TEST(FaultMatrix, ServerKilledMidTransferEndsInConnectionErrorAndKeepsWhatCanResume) {
    // nginx offers ranges with an ETag for its files: the part received waits for the next install.
    NginxServer nginx({.locations = "location /slow/ { limit_rate 256k; }", .tls = false});
    nginx.AddFile("slow/pack.mcaddon", AddonArchive(16 << 20));
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    HeadlessAppProcess app(
        {"--server", nginx.Url("/slow"), "--addon", "pack.mcaddon", "--stall-seconds", "1"}, data);
    ASSERT_TRUE(app.WaitForPartialFile()) << "the transfer never started";
    nginx.Kill();
    const auto run = app.Wait();
    EXPECT_EQ(CheckRun(run, data, {"ConnectionError", kNoConnection, nullptr, false, true}), "");
    EXPECT_LT(run.took, 10s);
}

TEST(FaultMatrix, FullDiskEndsInDiskIsFull) {
    NginxServer nginx({.locations = "", .tls = false});
    nginx.AddFile("files/pack.mcaddon", Body(2 << 20));
    TempDir small;
    EXPECT_CHILD_PASSED(RunWithTmpfs(small.Str(), 512 * 1024, [&]() -> std::string {
        StoreEarlier(small.Str());
        const auto run = HeadlessAppProcess::RunToEnd(
            {"--server", nginx.Url("/files"), "--addon", "pack.mcaddon"}, small.Str());
        return CheckRun(run, small.Str(), {"DiskIsFull", kDiskFull, nullptr, true});
    }));
}

// A data directory inside `dir` that holds the earlier add-on, which the unprivileged child may
// read but not write.
static std::string ReadOnlyDataDirectoryWithEarlierAddon(const TempDir& dir) {
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    return data;
}

TEST(FaultMatrix, DataDirectoryWithoutAccessStopsTheAppAtStart) {
    // The app keeps its settings, log and reports in the data directory: without access it cannot
    // start, and says so instead of running half-way (the loader's own NoAccess is the next test).
    NginxServer nginx({.locations = "", .tls = false});
    nginx.AddFile("files/pack.mcaddon", "bytes");
    TempDir dir;
    const std::string data = ReadOnlyDataDirectoryWithEarlierAddon(dir);
    EXPECT_CHILD_PASSED(RunAsUnprivileged([&]() -> std::string {
        const auto run = HeadlessAppProcess::RunToEnd(
            {"--server", nginx.Url("/files"), "--addon", "pack.mcaddon"}, data);
        if (run.exitStatus != 2)
            return "exit status " + std::to_string(run.exitStatus) + ": " + run.err;
        if (run.err.find("addon-app: ") == std::string::npos) return "no message: " + run.err;
        if (ReadFile(data + "/pack.mcaddon") != kEarlier) return "the earlier add-on changed";
        if (ListDirectory(data) != std::vector<std::string>{"pack.mcaddon"})
            return "something was written";
        return {};
    }));
}

namespace {

// The AddonLoader in-process over real curl, the real file system and a given data directory.
struct LoaderOverCurl : RealApp {
    LoaderOverCurl(const std::string& serverPath, const std::string& dataDir)
        : RealApp(serverPath, dataDir) {}
    bool FramesUntilPartialFile() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            scene->Frame(kFrame);
            std::this_thread::sleep_for(1ms);
            for (const auto& name : PartialFiles(DataDir()))
                if (fs::file_size(DataDir() + "/" + name) > 0) return true;
        }
        return false;
    }
    // What every in-process case checks beyond its results and notices; "" when all holds.
    std::string CheckQuietAndClean(std::size_t reports) const {
        if (!platform.log.Errors().empty()) return "error line " + platform.log.Errors().front();
        if (platform.reporter.Count() != reports)
            return std::to_string(platform.reporter.Count()) + " reports";
        if (!PartialFiles(DataDir()).empty()) return "a partial file remains";
        return {};
    }
};

}  // namespace

TEST(FaultMatrix, DataDirectoryWithoutWriteAccessEndsInNoAccess) {
    NginxServer nginx({.locations = "", .tls = false});
    nginx.AddFile("files/pack.mcaddon", "new bytes");
    TempDir dir;
    const std::string data = ReadOnlyDataDirectoryWithEarlierAddon(dir);
    EXPECT_CHILD_PASSED(RunAsUnprivileged([&]() -> std::string {
        LoaderOverCurl app(nginx.Url("/files"), data);
        app.loader->AddonLoad("pack.mcaddon");
        if (!app.RunUntilEnded(1)) return "the load did not end";
        if (app.results != std::vector<AddonLoadResult>{AddonLoadResult::NoAccess})
            return std::string("result ") + AddonLoad::ToString(app.results.at(0));
        if (app.Notices() != std::vector<std::string>{"noAccess/en"}) return "wrong notice";
        if (ReadFile(data + "/pack.mcaddon") != kEarlier) return "the earlier add-on changed";
        return app.CheckQuietAndClean(0);
    }));
}

TEST(FaultMatrix, AbortDuringTheDownloadKeepsTheEarlierFile) {
    NginxServer nginx({.locations = "location /slow/ { limit_rate 256k; }", .tls = false});
    nginx.AddFile("slow/pack.mcaddon", Body(8 << 20));
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    LoaderOverCurl app(nginx.Url("/slow"), data);
    app.loader->AddonLoad("pack.mcaddon");
    ASSERT_TRUE(app.FramesUntilPartialFile());
    app.loader->StopLoadingAddon();
    ASSERT_TRUE(app.RunUntilEnded(1));
    EXPECT_EQ(app.results, (std::vector<AddonLoadResult>{AddonLoadResult::Abort}));
    EXPECT_TRUE(app.Notices().empty());
    EXPECT_EQ(app.CheckQuietAndClean(0), "");
    EXPECT_EQ(ReadFile(data + "/pack.mcaddon"), kEarlier);
}

TEST(FaultMatrix, SecondInstallDuringTheDownloadAbortsTheFirstAndStoresTheWholeFile) {
    // Fast enough to finish in about a second, slow enough to be caught in the middle.
    NginxServer nginx({.locations = "location /slow/ { limit_rate 2m; }", .tls = false});
    const std::string body = AddonArchive(2 << 20);
    nginx.AddFile("slow/pack.mcaddon", body);
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    LoaderOverCurl app(nginx.Url("/slow"), data);
    app.loader->AddonLoad("pack.mcaddon");
    ASSERT_TRUE(app.FramesUntilPartialFile());
    app.loader->AddonLoad("pack.mcaddon");
    ASSERT_TRUE(app.RunUntilEnded(2));
    EXPECT_EQ(app.results,
              (std::vector<AddonLoadResult>{AddonLoadResult::Abort, AddonLoadResult::Success}));
    EXPECT_TRUE(app.Notices().empty());
    EXPECT_EQ(app.CheckQuietAndClean(0), "");
    EXPECT_EQ(ReadFile(data + "/pack.mcaddon"), body);
    EXPECT_EQ(ListDirectory(data), (std::vector<std::string>{"pack.mcaddon"}));
}

TEST(FaultMatrix, AKilledDownloadIsTakenUpByTheNextInstallAndLeavesNoPartialFile) {
    TempDir logs;
    NginxServer nginx({.locations = "location /slow/ { limit_rate 1m; access_log " + logs.Str() +
                                    "/access.log; }",
                       .tls = false});
    const std::string body = AddonArchive(4 << 20);
    nginx.AddFile("slow/pack.mcaddon", body);
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    const std::vector<std::string> args{"--server", nginx.Url("/slow"), "--addon", "pack.mcaddon"};
    {
        HeadlessAppProcess app(args, data);
        ASSERT_TRUE(app.WaitForPartialFile());
        std::this_thread::sleep_for(500ms);
        const auto killed = app.Wait(1ms);  // SIGKILL, as the system ends an app in the background
        EXPECT_EQ(killed.exitStatus, -1);
    }
    ASSERT_EQ(PartialFiles(data).size(), 1u) << "the killed download left its partial file";
    const std::size_t kept = fs::file_size(data + "/" + PartialFiles(data).front());
    EXPECT_GT(kept, 0u);

    const auto run = HeadlessAppProcess::RunToEnd(args, data);
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("AddonLoadResult: Success\n"), std::string::npos) << run.out;
    EXPECT_TRUE(ReadFile(data + "/pack.mcaddon") == body) << "not byte-identical";
    for (const auto& name : ListDirectory(data)) {
        EXPECT_FALSE(name.ends_with(".part") || name.ends_with(".resume")) << name << " remains";
    }
    const std::string access = ReadFile(logs.Str() + "/access.log");
    EXPECT_NE(access.find("\"GET /slow/pack.mcaddon HTTP/1.1\" 206 " +
                          std::to_string(body.size() - kept)),
              std::string::npos)
        << "the rest was asked for with a range:\n"
        << access;
}

TEST(FaultMatrix, AKillWhileTheResumedRequestWaitsForTheAnswerKeepsThePartialFileAndItsRecord) {
    // The server has the resumed request and holds its answer: a SIGKILL then must leave the
    // partial file with its record, so that the next start keeps it and the next install asks
    // only for the rest.
    using Route = LocalHttpServer::Route;
    const std::string body = AddonArchive(1 << 20);
    const std::size_t kept = body.size() / 2;
    auto ranged = [](Route route) {
        route.ranges = true;
        route.etag = "\"v1\"";
        return route;
    };
    LocalHttpServer server;
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const std::vector<std::string> args{"--server", server.Url("/a"), "--addon", "pack.mcaddon"};
    auto resumable = [&] {
        std::size_t records = 0;
        for (const auto& name : ListDirectory(data)) records += name.ends_with(".resume");
        const auto parts = PartialFiles(data);
        return parts.size() == 1 && records == 1 && fs::file_size(data + "/" + parts[0]) == kept;
    };

    server.Serve("/a/pack.mcaddon", ranged(Route::DropAfter(body, kept)));
    const auto broken = HeadlessAppProcess::RunToEnd(args, data);
    ASSERT_NE(broken.out.find("AddonLoadResult: ConnectionError\n"), std::string::npos)
        << broken.out << broken.err;
    ASSERT_TRUE(resumable());

    Route held = ranged(Route::Body(body));
    held.holdsAnswer = true;
    server.Serve("/a/pack.mcaddon", held);
    {
        HeadlessAppProcess app(args, data);
        ASSERT_TRUE(server.WaitForRequests("/a/pack.mcaddon", 2));
        EXPECT_TRUE(resumable()) << "while the answer waits";
        const auto killed = app.Wait(1ms);  // SIGKILL
        EXPECT_EQ(killed.exitStatus, -1);
    }
    EXPECT_TRUE(resumable()) << "after the kill";

    server.Serve("/a/pack.mcaddon", ranged(Route::Body(body)));
    const auto run = HeadlessAppProcess::RunToEnd(args, data);
    EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
    EXPECT_TRUE(ReadFile(data + "/pack.mcaddon") == body) << "not byte-identical";
    for (const auto& name : ListDirectory(data)) {
        EXPECT_FALSE(name.ends_with(".part") || name.ends_with(".resume")) << name << " remains";
    }
    const auto heads = server.RequestHeads("/a/pack.mcaddon");
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_NE(heads[2].find("Range: bytes=" + std::to_string(kept) + "-"), std::string::npos)
        << heads[2];
}

TEST(FaultMatrix, ADamagedResumeRecordIsDroppedAtStartWithOneLogLineAndTheInstallSucceeds) {
    using Route = LocalHttpServer::Route;
    const std::string body = AddonArchive(256 * 1024);
    LocalHttpServer server;
    Route route = Route::Body(body);
    route.ranges = true;
    route.etag = "\"v1\"";
    server.Serve("/a/pack.mcaddon", route);
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    StoreEarlier(data);
    const std::string part = data + "/pack.mcaddon.Ab12Cd.part";
    WriteFile(part, body.substr(0, 1000));
    WriteFile(data + "/pack.mcaddon.Ab12Cd.resume",
              "addon-app partial download 1\nurl " + server.Url("/a/pack.mcaddon") +
                  "\netag \"v1\"\nlength 99999999999999999999999\n");
    for (const auto& path : {part, data + "/pack.mcaddon.Ab12Cd.resume"})
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    for (int install = 0; install < 2; ++install) {
        SCOPED_TRACE(install == 0 ? "first install" : "second install");
        const auto run = HeadlessAppProcess::RunToEnd(
            {"--server", server.Url("/a"), "--addon", "pack.mcaddon"}, data);
        EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("AddonLoadResult: Success\n"), std::string::npos) << run.out;
        EXPECT_TRUE(ReadFile(data + "/pack.mcaddon") == body) << "not byte-identical";
        for (const auto& name : ListDirectory(data)) {
            EXPECT_FALSE(name.ends_with(".part") || name.ends_with(".resume")) << name;
        }
    }
    const std::string log = ReadFile(data + "/app.log");
    std::size_t dropped = 0;
    for (std::size_t at = 0; (at = log.find("pack.mcaddon.Ab12Cd.part", at)) != std::string::npos;
         ++at)
        ++dropped;
    EXPECT_EQ(dropped, 1u) << log;
    const auto heads = server.RequestHeads("/a/pack.mcaddon");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].find("Range:"), std::string::npos) << heads[0];
}
