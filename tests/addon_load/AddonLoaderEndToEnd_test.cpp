// The add-on loader over real parts: curl against a local HTTP server, the real file system, a
// real small disk (tmpfs) and a real permission denial.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "addon_load/LoaderFixture.h"
#include "addon_load/RealApp.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TestPlatform.h"
#include "support/ZipArchives.h"

using namespace AddonLoadTests;
using namespace TestSupport;
using Route = LocalHttpServer::Route;
namespace fs = std::filesystem;

namespace {

// A body of size bytes that repeats the alphabet: index 0 is a, 25 is z, 26 is a again. It is no
// archive, so it serves only loads that are meant to end before the whole body is accepted.
std::string Body(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

}  // namespace

TEST(AddonLoaderEndToEnd, InstallsFromServerWithRisingProgressAndOpensIt) {
    LocalHttpServer server;
    const std::string body = AddonArchive(3 * 1024 * 1024);
    // Sent slowly, so that several frames pass while the body arrives; if it came all at once
    // there might be too few progress values for the checks below.
    server.Serve("/addons/pack.mcaddon",
                 Route::Trickle(body, 256 * 1024, std::chrono::milliseconds(5)));
    RealApp app(server.Url("/addons"));
    std::vector<float> progress;
    // Added before the load starts, because the first value can be raised inside AddonLoad itself.
    app.loader->OnModProgressUpdate.Add([&](float p) { progress.push_back(p); });
    app.loader->SetModName("pack.mcaddon");
    app.loader->AddonLoad();
    ASSERT_TRUE(app.RunUntilEnded());
    EXPECT_EQ(app.results, (std::vector<AddonLoadResult>{AddonLoadResult::Success}));
    EXPECT_EQ(ReadFile(app.platform.DataPath("pack.mcaddon")), body);
    EXPECT_EQ(ListDirectory(app.DataDir()), (std::vector<std::string>{"pack.mcaddon"}));
    // The mask can be read only by setting it, so a value is set and the old one put back at once.
    // With a mask of 022 the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(fs::status(app.platform.DataPath("pack.mcaddon")).permissions(),
              static_cast<fs::perms>(0666 & ~mask))
        << "the stored add-on is readable by the program that opens it";
    ASSERT_GE(progress.size(), 2u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The last value is not required to be 1: the frame that sees the transfer done raises the
    // result and no further progress.
    EXPECT_GT(progress.back(), 0.0f);

    // The game has to be installed before OpenAddon, which otherwise ends in GameNotInstalled
    // without calling the opener.
    app.platform.InstallGame();
    EXPECT_EQ(app.loader->OpenAddon(), AddonLoad::AddonOpenResult::Opened);
    const auto calls = app.platform.java.CallsOf("CallStaticVoid");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1), app.platform.DataPath("pack.mcaddon"));
}

TEST(AddonLoaderEndToEnd, InstallsFromThePackagedAssets) {
    RealApp app("");
    app.loader->isLoadFromServer = false;
    app.platform.WriteAsset("packs/pack.mcaddon", AddonArchive());
    // The folder is part of the asset's path but not of the stored name, so the file ends up as
    // pack.mcaddon directly in the data directory.
    app.loader->AddonLoad("packs/pack.mcaddon");
    ASSERT_TRUE(app.RunUntilEnded());
    EXPECT_EQ(app.results.at(0), AddonLoadResult::Success);
    EXPECT_EQ(ReadFile(app.platform.DataPath("pack.mcaddon")), AddonArchive());
}

TEST(AddonLoaderEndToEnd, ServerErrorsEndInUnknownErrorWithOneLogLineAndOneReport) {
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        // A new server and app for each status, so the one log line, report and notice counted
        // below belong to a single load.
        LocalHttpServer server;
        server.Serve("/a/x.mcaddon", Route::Status(status, "error page"));
        RealApp app(server.Url("/a"));
        app.loader->AddonLoad("x.mcaddon");
        ASSERT_TRUE(app.RunUntilEnded());
        EXPECT_EQ(app.results.at(0), AddonLoadResult::UnknownError);
        const auto errors = app.platform.log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("ProtocolError ")) << errors[0];
        EXPECT_NE(errors[0].find(std::to_string(status)), std::string::npos) << errors[0];
        EXPECT_EQ(app.platform.reporter.Count(), 1u);
        EXPECT_EQ(app.Notices(), (std::vector<std::string>{"unknown/en"}));
        // The server did send a body with the error; it must not be stored as the add-on.
        EXPECT_FALSE(std::filesystem::exists(app.platform.DataPath("x.mcaddon")));
    }
}

TEST(AddonLoaderEndToEnd, RefusedAndDroppedConnectionsEndInConnectionErrorWithoutPartialFile) {
    // A port bound but never listened on refuses connections, and no other test can take it (a
    // port merely freed could be reused by a server of a test running beside this one).
    const int refusing = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(refusing, 0);
    // The port stays zero, which asks the system for any free one; getsockname then reads back the
    // number, in network byte order.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::getsockname(refusing, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const int closedPort = ntohs(addr.sin_port);
    LocalHttpServer server;
    // The second address answers but drops the connection midway through a 1 MiB body, so the test
    // covers a failure both before and after bytes have arrived.
    server.Serve("/a/x.mcaddon", Route::DropAfter(Body(1024 * 1024), 64 * 1024));
    for (const std::string& base :
         {"http://127.0.0.1:" + std::to_string(closedPort) + "/a", server.Url("/a")}) {
        SCOPED_TRACE(base);
        RealApp app(base);
        app.loader->AddonLoad("x.mcaddon");
        ASSERT_TRUE(app.RunUntilEnded());
        EXPECT_EQ(app.results.at(0), AddonLoadResult::ConnectionError);
        EXPECT_EQ(app.Notices(), (std::vector<std::string>{"connection/en"}));
        EXPECT_EQ(app.platform.reporter.Count(), 0u);
        EXPECT_TRUE(ListDirectory(app.DataDir()).empty());
    }
    ::close(refusing);
}

TEST(AddonLoaderEndToEnd, NewLoadDuringAStalledOneAbortsItThenEndsWithItsOwnResult) {
    LocalHttpServer server;
    server.Serve("/a/old.mcaddon", Route::StallAfter(Body(512 * 1024), 32 * 1024));
    server.Serve("/a/new.mcaddon", Route::Body(AddonArchive()));
    RealApp app(server.Url("/a"));
    app.loader->AddonLoad("old.mcaddon");
    // Without this wait the abort could come before the request reached the server, and a stalled
    // transfer would not be tested.
    ASSERT_TRUE(server.WaitForRequests("/a/old.mcaddon", 1));
    for (int i = 0; i < 5; ++i) app.scene->Frame(kFrame);
    app.loader->AddonLoad("new.mcaddon");
    app.scene->Frame(kFrame);
    // The new load's small body may arrive within that same frame, so only the first end is fixed.
    ASSERT_FALSE(app.results.empty()) << "the old load ends at its first poll after the abort";
    EXPECT_EQ(app.results.front(), AddonLoadResult::Abort);
    // The 2 counts both ends, the abort's and the new load's.
    ASSERT_TRUE(app.RunUntilEnded(2));
    EXPECT_EQ(app.results,
              (std::vector<AddonLoadResult>{AddonLoadResult::Abort, AddonLoadResult::Success}));
    EXPECT_TRUE(app.Notices().empty());
    EXPECT_EQ(ListDirectory(app.DataDir()), (std::vector<std::string>{"new.mcaddon"}));
}

TEST(AddonLoaderEndToEnd, FailedDownloadKeepsTheFileStoredEarlier) {
    LocalHttpServer server;
    server.Serve("/a/x.mcaddon", Route::DropAfter(Body(256 * 1024), 1000));
    RealApp app(server.Url("/a"));
    // Stored before the load, so the ReadFile below would catch a download that writes straight
    // over the final file.
    WriteFile(app.platform.DataPath("x.mcaddon"), "the earlier install");
    app.loader->AddonLoad("x.mcaddon");
    ASSERT_TRUE(app.RunUntilEnded());
    EXPECT_EQ(app.results.at(0), AddonLoadResult::ConnectionError);
    EXPECT_EQ(ReadFile(app.platform.DataPath("x.mcaddon")), "the earlier install");
    EXPECT_EQ(ListDirectory(app.DataDir()), (std::vector<std::string>{"x.mcaddon"}));
}

TEST(AddonLoaderEndToEnd, FullDiskEndsInDiskIsFullWithoutPartialFile) {
    TempDir small;
    // The body is eight times the size of the tmpfs (2 MiB against 256 KiB). The lambda runs in a
    // child process, so it returns its verdict as text: empty for passed, otherwise what went
    // wrong.
    EXPECT_CHILD_PASSED(RunWithTmpfs(small.Str(), 256 * 1024, [&]() -> std::string {
        LocalHttpServer server;
        server.Serve("/a/big.mcaddon", Route::Body(Body(2 * 1024 * 1024)));
        RealApp app(server.Url("/a"), small.Str());
        app.loader->AddonLoad("big.mcaddon");
        if (!app.RunUntilEnded()) return "the load did not end";
        if (app.results.at(0) != AddonLoadResult::DiskIsFull)
            return std::string("result ") + AddonLoad::ToString(app.results.at(0));
        if (!ListDirectory(small.Str()).empty()) return "a partial file was left";
        if (app.Notices() != std::vector<std::string>{"diskFull/en"}) return "wrong notice";
        // A full disk is reported, unlike a missing permission or a lost connection, for which the
        // neighbouring tests expect zero reports.
        if (app.platform.reporter.Count() != 1) return "expected one report";
        return {};
    }));
}

TEST(AddonLoaderEndToEnd, DataDirectoryWithoutWriteAccessEndsInNoAccess) {
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    std::filesystem::create_directories(data);
    // The parent is opened to everyone so that the child's user can reach data.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    // This replaces the mode with read and search for owner and others (0505), so no permission
    // bit allows a file to be created there.
    std::filesystem::permissions(
        data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // Root is not held back by permission bits, so the load has to run as an ordinary user.
    EXPECT_CHILD_PASSED(RunAsUnprivileged([&]() -> std::string {
        LocalHttpServer server;
        server.Serve("/a/x.mcaddon", Route::Body("bytes"));
        RealApp app(server.Url("/a"), data);
        app.loader->AddonLoad("x.mcaddon");
        if (!app.RunUntilEnded()) return "the load did not end";
        if (app.results.at(0) != AddonLoadResult::NoAccess)
            return std::string("result ") + AddonLoad::ToString(app.results.at(0));
        if (app.platform.reporter.Count() != 0) return "a permission error was reported";
        if (app.Notices() != std::vector<std::string>{"noAccess/en"}) return "wrong notice";
        return {};
    }));
}
