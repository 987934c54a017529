// The demo app's whole road, played by a script in headless mode with the test-mode ad SDKs:
// consent on the first run, the loading screen that starts the ads and leaves with an
// interstitial, an install within the interstitials' cool-down (no second interstitial) and one
// after a rewarded video, the progress,
// and the file handed to the game. The ads' timing is wall-clock (the delay timer's run clock
// follows the wall) in a paced run, whose ad delays are short here to keep it to a few seconds;
// under --fast the run clock follows the frames, and the same road runs with the default delays in
// well under a second.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using namespace TestSupport;

namespace {

std::size_t Find(const std::string& text, const std::string& what, std::size_t from = 0) {
    return text.find(what, from);
}

constexpr const char* RoadScript = R"(# the first run of the demo
watch AddonLoader AddonLoader.OnModLoadStart
watch AddonLoader AddonLoader.OnModLoadEnd
wait 1
toggle Canvas/SafeArea/ConsentPage/AdmobToggle
tap Canvas/SafeArea/ConsentPage/ContinueButton
# the interstitials' cool-down (60 s in the demo) runs from the loading screen's ad: the
# install 9 s later starts without a second one
wait 9
tap Canvas/SafeArea/AddonPage/Scroll/Content/InstallButton
await AddonLoader AddonLoader.OnModLoadEnd 20
wait 9
call AdsRunner AdsRunner.ShowVideoAdWithRewardAction
await AddonLoader AddonLoader.OnModLoadEnd 20
wait 0.5
tap Canvas/SafeArea/AddonPage/Scroll/Content/OpenButton
wait 5 frames
quit
)";

using Road = AppProcess::Exit;

// Plays the road in a fresh directory with the given options; the game counts as installed.
Road PlayRoad(const TempDir& dir, const std::vector<std::string>& options) {
    const auto path = [&](const std::string& name) { return (dir.Path() / name).string(); };
    std::filesystem::create_directories(
        dir.Path() / "device/storage/emulated/0/Android/data/com.mojang.minecraftpe");
    WriteFile(path("opener.sh"), "#!/bin/sh\nprintf '%s' \"$1\" > '" + path("opened") + "'\n");
    std::filesystem::permissions(path("opener.sh"), std::filesystem::perms::owner_all);
    WriteFile(path("road.script"), RoadScript);
    std::vector<std::string> args{ADDON_SOURCE_DIR "/examples/demo",
                                  "--script",
                                  path("road.script"),
                                  "--data-dir",
                                  path("data"),
                                  "--device-root",
                                  path("device"),
                                  "--opener",
                                  path("opener.sh")};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("--no-progress");
    return RunAppToEnd(args, dir.Path());
}

// The road's milestones, in order, in the run's output.
void ExpectTheRoad(const std::string& log) {
    // Start-up: the ads start when the loading screen shows (after the consent page), the AdMob
    // keys come from the test document in the demo's assets (the path every app in test mode
    // takes, here from file://) and both networks request their ads; the first banner to load is
    // shown.
    EXPECT_EQ(Find(log, "DownloadConfigError"), std::string::npos) << log;
    const std::size_t unityBanner = Find(log, "Banner load start");
    const std::size_t banner = Find(log, "Test banner shown: ");
    ASSERT_NE(unityBanner, std::string::npos) << log;
    ASSERT_NE(banner, std::string::npos) << log;
    // The loading screen leaves with an interstitial of the test document's unit; the install
    // 9 s later falls within the interstitials' cool-down (60 s in the demo, what a store
    // reviewer accepts), so it starts at once, with no second full-screen ad.
    const std::size_t firstAd = Find(log, "Test ad shown: Admob Interstitial tsste-interstitial");
    const std::size_t secondAd = Find(log, "Test ad shown: Admob Interstitial", firstAd + 1);
    const std::size_t firstStart = Find(log, "event AddonLoader AddonLoader.OnModLoadStart");
    const std::size_t firstEnd = Find(log, "event AddonLoader AddonLoader.OnModLoadEnd Success");
    ASSERT_NE(firstAd, std::string::npos) << log;
    ASSERT_NE(firstStart, std::string::npos) << log;
    EXPECT_LT(firstAd, firstStart);
    EXPECT_EQ(secondAd, std::string::npos) << "no interstitial within the cool-down\n" << log;
    EXPECT_LT(firstStart, firstEnd);
    // The second install goes through a rewarded video.
    const std::size_t rewarded = Find(log, "Test ad shown: Admob Rewarded", firstEnd);
    const std::size_t secondEnd =
        Find(log, "event AddonLoader AddonLoader.OnModLoadEnd Success", firstEnd + 1);
    ASSERT_NE(rewarded, std::string::npos) << log;
    ASSERT_NE(secondEnd, std::string::npos) << log;
    EXPECT_LT(rewarded, secondEnd);
}

}  // namespace

TEST(DemoRoad, ConsentLoadingScreenInterstitialInstallInTheCoolDownRewardedInstallAndOpen) {
    TempDir dir;
    const Road road = PlayRoad(
        dir, {"--ad-load-delay", "0.2", "--ad-auto-close", "0.4", "--ad-reward-seconds", "0.2"});
    ASSERT_EQ(road.status, 0) << road.out << road.err;
    const std::string log = road.out + road.err;
    ExpectTheRoad(log);
    EXPECT_EQ(ReadFile((dir.Path() / "opened").string()),
              (dir.Path() / "data").string() + "/demo-addon.mcaddon");

    // What the app handed the ad SDKs, as their test modes log it: the consent page's toggles
    // start off, and the script turned AdMob's on, so every AdMob request carries npa=0 (ads may
    // be personalised) and Unity Ads hears no consent. The test-mode keys are those of the
    // demo's packaged tsste.json.
    for (const char* line :
         {"Unity Ads test mode: metadata \"gdpr\": consent=false",
          "Unity Ads test mode: metadata \"privacy\": consent=false",
          "Unity Ads test mode: initialize game \"demo-game\", test mode on",
          "Unity Ads test mode: load placement \"Interstitial_Android\"",
          "Unity Ads test mode: load placement \"Rewarded_Android\"",
          "AdMob test mode: load banner unit \"tsste-banner\", extras: npa=0",
          "AdMob test mode: load interstitial unit \"tsste-interstitial\", extras: npa=0",
          "AdMob test mode: load rewarded unit \"tsste-rewarded\", extras: npa=0",
          "AdMob test mode: load native unit \"tsste-native\", extras: npa=0"}) {
        EXPECT_NE(Find(log, line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_EQ(Find(log, "npa=1"), std::string::npos) << log;
    EXPECT_EQ(Find(log, "consent=true"), std::string::npos) << log;
}

TEST(DemoRoad, FastRunsMeetTheTestModeAdsAsPacedRunsDo) {
    // The default ad timings (loads of 0.5 s, ads that close after 1 s, a 5 s rewarded video):
    // frames back to back still meet the test-mode SDKs' ads on the road. Which network serves
    // first depends on when the real ad-keys fetch ends, and the run takes a fraction of a second,
    // so the interstitials' real-time cool-down is not over by the install.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TempDir dir;
        const Road road = PlayRoad(dir, {"--fast"});
        ASSERT_EQ(road.status, 0) << road.out << road.err;
        const std::string& log = road.out;
        const std::size_t loadingScreenAd = Find(log, "Test ad shown: ");
        const std::size_t firstStart = Find(log, "event AddonLoader AddonLoader.OnModLoadStart");
        const std::size_t firstEnd =
            Find(log, "event AddonLoader AddonLoader.OnModLoadEnd Success");
        const std::size_t rewarded = Find(log, " Rewarded ", firstEnd);
        const std::size_t rewardedClosed = Find(log, "Test ad closed: ", rewarded);
        const std::size_t secondEnd =
            Find(log, "event AddonLoader AddonLoader.OnModLoadEnd Success", firstEnd + 1);
        ASSERT_NE(loadingScreenAd, std::string::npos) << log;
        EXPECT_NE(log.find("Interstitial", loadingScreenAd), std::string::npos) << log;
        EXPECT_LT(loadingScreenAd, firstStart) << log;
        ASSERT_NE(firstEnd, std::string::npos) << log;
        ASSERT_NE(rewarded, std::string::npos) << log;
        EXPECT_LT(rewardedClosed, secondEnd) << "the reward comes after the video's 5 s\n" << log;
        EXPECT_EQ(ReadFile((dir.Path() / "opened").string()),
                  (dir.Path() / "data").string() + "/demo-addon.mcaddon");
    }
}

// An install that fails, is refused or is cancelled leaves no full bar reading "100 %" under its
// notice: the bar's fill, percent and byte count are hidden until the next install starts, and
// that one shows them again and fills them.
TEST(DemoRoad, AFailedRefusedOrCancelledInstallShowsNoCompleteBarAndTheNextInstallShowsItAgain) {
    constexpr const char* kBar = "Canvas/SafeArea/AddonPage/Scroll/Content/ProgressBar";
    LocalHttpServer server;
    server.Serve("/files/ok.mcaddon", LocalHttpServer::Route::Body(AddonArchive(64 * 1024)));
    LocalHttpServer::Route page = LocalHttpServer::Route::Body("<html>Sign in</html>");
    page.headers = {{"Content-Type", "text/html; charset=UTF-8"}};
    struct Case {
        const char* result;
        LocalHttpServer::Route route;
        bool cancel;
    };
    const Case cases[] = {
        {"ConnectionError", LocalHttpServer::Route::DropAfter(AddonArchive(64 * 1024), 1000),
         false},
        {"UnknownError", page, false},
        {"Abort", LocalHttpServer::Route::StallAfter(AddonArchive(64 * 1024), 1000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        TempDir dir;
        server.Serve("/files/demo-addon.mcaddon", c.route);
        const std::string bar = kBar;
        std::string script =
            "watch AddonLoader AddonLoader.OnModLoadEnd\n"
            "wait 1\n"
            "tap Canvas/SafeArea/ConsentPage/ContinueButton\n"
            "wait 9\n"
            "tap Canvas/SafeArea/AddonPage/Scroll/Content/InstallButton\n";
        // A cancel ends the load within the frame of the tap.
        script += c.cancel
                      ? "wait 3 frames\ntap Canvas/SafeArea/AddonPage/Scroll/Content/CancelButton\n"
                      : "await AddonLoader AddonLoader.OnModLoadEnd 60\n";
        script += "wait 0.2\n";
        for (const char* part : {"Fill", "Percent", "Bytes"})
            script += "expect " + bar + "/" + part + " GameObject.activeSelf false\n";
        script +=
            "call AddonLoader AddonLoader.AddonLoad ok.mcaddon\n"
            "await AddonLoader AddonLoader.OnModLoadEnd 60\n"
            "wait 0.2\n";
        for (const char* part : {"Fill", "Percent", "Bytes"})
            script += "expect " + bar + "/" + part + " GameObject.activeSelf true\n";
        script += "expect " + bar + "/Fill Image.fillAmount 1\n";
        script += "expect " + bar + "/Percent Text.text 100 %\nquit\n";
        WriteFile((dir.Path() / "fail.script").string(), script);
        const AppProcess::Exit exit = RunAppToEnd(
            {std::string(ADDON_SOURCE_DIR) + "/examples/demo", "--script",
             (dir.Path() / "fail.script").string(), "--fast", "--server", server.Url("/files"),
             "--data-dir", (dir.Path() / "data").string(), "--no-progress"},
            dir.Path());
        const std::string log = exit.out + exit.err;
        EXPECT_EQ(exit.status, 0) << log;
        const std::size_t failed =
            log.find(std::string("event AddonLoader AddonLoader.OnModLoadEnd ") + c.result);
        EXPECT_NE(failed, std::string::npos) << log;
        EXPECT_NE(log.find("event AddonLoader AddonLoader.OnModLoadEnd Success", failed),
                  std::string::npos)
            << log;
    }
}
