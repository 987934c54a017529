// The shared fixture that other areas build their tests on.
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/Files.h"
#include "support/LocalHttpServer.h"

namespace {

using TestSupport::TestPlatform;

TEST(TestPlatform, LaysOutItsDirectoriesAndMapsTheGame) {
    TestPlatform platform;
    Platform::Services services = platform.Services();
    // Compares addresses, not contents: the services refer to the fixture's own fake, so what a
    // test sets up on fakeHttp is what the code under test meets.
    EXPECT_EQ(&services.http, &platform.fakeHttp);
    EXPECT_EQ(services.files.PersistentDataPath(), platform.root.Str() + "/data");
    EXPECT_EQ(platform.DataPath("a.mcaddon"), platform.root.Str() + "/data/a.mcaddon");
    // The game counts as absent until InstallGame() has run, so a test that needs it has to call
    // that first.
    EXPECT_FALSE(services.files.DirectoryExists(TestPlatform::kGameDirectory));
    platform.InstallGame();
    EXPECT_TRUE(services.files.DirectoryExists(TestPlatform::kGameDirectory));
    const std::string asset = platform.WriteAsset("mods/a.mcaddon", "bytes");
    EXPECT_EQ(asset, platform.root.Str() + "/assets/mods/a.mcaddon");
    EXPECT_TRUE(services.files.FileExists(asset));
}

TEST(TestPlatform, TheCurlVariantDownloadsForReal) {
    TestSupport::LocalHttpServer server;
    server.Serve("/a.mcaddon", TestSupport::LocalHttpServer::Route::Body("addon"));
    TestPlatform platform(TestPlatform::HttpKind::Curl);
    auto request = platform.Services().http.Get(server.Url("/a.mcaddon"));
    request->SetDownloadFile(platform.DataPath("a.mcaddon"));
    request->Send();
    // The deadline turns a transfer that never ends into a failed state check below, instead of a
    // test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(request->State(), Platform::HttpResult::Success) << request->Error();
    EXPECT_EQ(TestSupport::ReadFile(platform.DataPath("a.mcaddon")), "addon");
    // The fake is still there in this variant but sees no request, which shows that the bytes came
    // over the real connection.
    EXPECT_EQ(platform.fakeHttp.Count(), 0u);
}

}  // namespace
