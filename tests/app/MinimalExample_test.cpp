// examples/minimal, the least scene an author writes for a working app, as an author runs it
// (its check is one of every repository scene's, SceneTools_test.cpp): its first run played
// headless goes through consent, an install behind an interstitial with the bar filled, and the
// open button handing the file to the game; a failed install leaves no full bar.
// The test ads take wall-clock time (the delay timer's run clock follows the wall), so the run is
// paced in real time.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using namespace TestSupport;

namespace {

constexpr const char* MinimalDir = ADDON_SOURCE_DIR "/examples/minimal";

}  // namespace

TEST(MinimalExample, ItsFirstRunInstallsBehindAnAdAndOpens) {
    TempDir dir;
    const auto path = [&](const std::string& name) { return (dir.Path() / name).string(); };
    std::filesystem::create_directories(
        dir.Path() / "device/storage/emulated/0/Android/data/com.mojang.minecraftpe");
    WriteFile(path("opener.sh"), "#!/bin/sh\nprintf '%s' \"$1\" > '" + path("opened") + "'\n");
    std::filesystem::permissions(path("opener.sh"), std::filesystem::perms::owner_all);
    const AppProcess::Exit exit = RunAppToEnd(
        {MinimalDir, "--script", std::string(MinimalDir) + "/first-run.script", "--data-dir",
         path("data"), "--device-root", path("device"), "--opener", path("opener.sh"),
         "--ad-load-delay", "0.2", "--ad-auto-close", "0.4", "--no-progress"},
        dir.Path());
    const std::string log = exit.out + exit.err;
    ASSERT_EQ(exit.status, 0) << log;
    const std::size_t ad = log.find("Test ad shown: Admob Interstitial tsste-interstitial");
    const std::size_t end = log.find("event AddonLoader AddonLoader.OnModLoadEnd Success");
    ASSERT_NE(ad, std::string::npos) << log;
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_LT(ad, end) << "the install waits for the ad";
    // No consent was given: every AdMob request asks for ads that are not personalised. The
    // test-mode keys are those of the example's packaged tsste.json.
    EXPECT_NE(
        log.find("AdMob test mode: load interstitial unit \"tsste-interstitial\", extras: npa=1"),
        std::string::npos)
        << log;
    EXPECT_EQ(ReadFile(path("opened")), path("data") + "/my-addon.mcaddon");
}

TEST(MinimalExample, ItShowsTheUnofficialLineAndOpensItsPrivacyPolicy) {
    TempDir dir;
    const auto path = [&](const std::string& name) { return (dir.Path() / name).string(); };
    WriteFile(path("browser.sh"), "#!/bin/sh\nprintf '%s' \"$1\" > '" + path("opened") + "'\n");
    std::filesystem::permissions(path("browser.sh"), std::filesystem::perms::owner_all);
    WriteFile(path("privacy.script"),
              "tap Canvas/ConsentPage/PrivacyButton\n"
              "tap Canvas/ConsentPage/ContinueButton\n"
              "expect Canvas/AddonPage/Unofficial TextLocalization.OnAwakeLocalizedTexts [English: "
              "Unofficial add-on. Not approved by or associated with the game's makers., "
              "Portuguese: Complemento não oficial. Não aprovado nem associado aos criadores do "
              "jogo., Indonesian: Add-on tidak resmi. Tidak disetujui oleh atau terkait dengan "
              "pembuat game.]\n");
    const AppProcess::Exit exit =
        RunAppToEnd({MinimalDir, "--script", path("privacy.script"), "--data-dir", path("data"),
                     "--browser", path("browser.sh"), "--no-progress"},
                    dir.Path());
    ASSERT_EQ(exit.status, 0) << exit.out << exit.err;
    EXPECT_EQ(ReadFile(path("opened")), "https://example.com/my-addon/privacy");
}

TEST(MinimalExample, AFailedInstallHidesTheBarsFillUntilTheNextInstall) {
    LocalHttpServer server;
    server.Serve("/files/my-addon.mcaddon",
                 LocalHttpServer::Route::DropAfter(AddonArchive(64 * 1024), 1000));
    server.Serve("/files/ok.mcaddon", LocalHttpServer::Route::Body(AddonArchive(64 * 1024)));
    TempDir dir;
    const std::string script = (dir.Path() / "fail.script").string();
    WriteFile(script,
              "watch AddonLoader AddonLoader.OnModLoadEnd\n"
              "wait 1\n"
              "tap Canvas/ConsentPage/ContinueButton\n"
              "wait 2\n"
              "tap Canvas/AddonPage/InstallButton\n"
              "await AddonLoader AddonLoader.OnModLoadEnd 60\n"
              "wait 0.2\n"
              "expect Canvas/AddonPage/ProgressBar/Fill GameObject.activeSelf false\n"
              "call AddonLoader AddonLoader.AddonLoad ok.mcaddon\n"
              "await AddonLoader AddonLoader.OnModLoadEnd 60\n"
              "wait 0.2\n"
              "expect Canvas/AddonPage/ProgressBar/Fill GameObject.activeSelf true\n"
              "expect Canvas/AddonPage/ProgressBar/Fill Image.fillAmount 1\n"
              "quit\n");
    const AppProcess::Exit exit =
        RunAppToEnd({MinimalDir, "--script", script, "--fast", "--server", server.Url("/files"),
                     "--data-dir", (dir.Path() / "data").string(), "--no-progress"},
                    dir.Path());
    const std::string log = exit.out + exit.err;
    EXPECT_EQ(exit.status, 0) << log;
    const std::size_t failed =
        log.find("event AddonLoader AddonLoader.OnModLoadEnd ConnectionError");
    ASSERT_NE(failed, std::string::npos) << log;
    EXPECT_NE(log.find("event AddonLoader AddonLoader.OnModLoadEnd Success", failed),
              std::string::npos)
        << log;
}
