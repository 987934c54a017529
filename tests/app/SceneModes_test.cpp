// addon-app with a scene directory: headless install, scripts, screenshots and broken scenes,
// run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

using namespace TestSupport;

namespace {

// A small scene of one page (title, logo, install button, bar, open button) kept for these tests.
constexpr const char* DemoDir = ADDON_SOURCE_DIR "/tests/fixtures/simple-scene";

using SceneModesRun = AppProcess::Exit;

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with a TempDir of
// its own. Runs made inside one test share its data and device folders, as the cases of
// FailuresAndTheirStatus do.
class SceneModes : public ::testing::Test {
protected:
    // Runs addon-app on its own data directory with the arguments.
    SceneModesRun Run(std::vector<std::string> args) const {
        // The directories are added to whatever the test passes, even to a command line that must
        // be refused. Without them a run would use the platform's default folders and could meet
        // data left by another run.
        args.insert(args.end(), {"--data-dir", (dir.Path() / "data").string(), "--device-root",
                                 (dir.Path() / "device").string(), "--no-progress"});
        return RunAppToEnd(args, dir.Path());
    }
    std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
    TempDir dir;
};

}  // namespace

TEST_F(SceneModes, HeadlessInstallsWithTheScenesLoader) {
    const SceneModesRun r = Run({DemoDir, "--headless", "--fast"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("AddonLoadResult: Success"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "data" / "demo-addon.mcaddon"));
}

TEST_F(SceneModes, ScriptTapsInstallWatchesTheEndAndOpens) {
    // The watch stands before the tap so that it is in place before the install it reports on can
    // end. The screenshot's path is known only at run time, so it is joined on after the raw
    // string.
    WriteFile(Path("install.script"), R"(# install, then try to open without the game
watch AddonLoader AddonLoader.OnModLoadEnd
tap Canvas/Page/InstallButton
await AddonLoader AddonLoader.OnModLoadEnd 30
wait 2 frames
tap Canvas/Page/OpenButton
screenshot )" + Path("after.png") + "\n");
    const SceneModesRun r =
        Run({DemoDir, "--script", Path("install.script"), "--fast", "--scale", "0.25"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("event AddonLoader AddonLoader.OnModLoadEnd Success"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Notice: Minecraft is not installed"), std::string::npos) << r.out;
    // The scale multiplies the width: 270 pixels at 0.25 come from a screen 1080 wide.
    EXPECT_EQ(PngSizeOf(Path("after.png")).width, 270);
}

TEST_F(SceneModes, ScriptReadsStateBackAndExpectEndsTheRunAtItsLine) {
    WriteFile(Path("check.script"), R"(get Canvas/Page/Title Text.text
expect Canvas/Page/OpenButton GameObject.activeSelf false
tap Canvas/Page/InstallButton
await AddonLoader AddonLoader.OnModLoadEnd 30
wait 2 frames
expect Canvas/Page/OpenButton GameObject.activeSelf true
expect Canvas/Page/Title Text.text Grass Block Pack
expect Canvas/Page/ProgressBar/Fill Image.fillAmount 0.5
get Canvas/Page/Title Text.fontSize
)");
    const SceneModesRun r = Run({DemoDir, "--script", Path("check.script"), "--fast"});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("value Canvas/Page/Title Text.text Grass Block Pack\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.err.find("check.script:8: expected Canvas/Page/ProgressBar/Fill Image.fillAmount "
                         "to read \"0.5\", "
                         "it reads \"1\""),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("Text.fontSize"), std::string::npos)
        << "the script ran on after its failed expect";
}

TEST_F(SceneModes, ListObjectsPrintsEveryPathWithItsComponents) {
    const SceneModesRun r = Run({DemoDir, "--list-objects"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // A backward search from position 0 can match nowhere but at the start, so the result 0 means
    // that the listing begins with these lines.
    EXPECT_EQ(
        r.out.rfind(
            "AddonLoader: AddonLoader\nCanvas: Image\nCanvas/Page\nCanvas/Page/Title: Text\n", 0),
        0u)
        << r.out;
    EXPECT_NE(
        r.out.find("\nCanvas/Page/OpenButton: Image, Button\nCanvas/Page/OpenButton/Label: Text\n"),
        std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("ObjectTarget"), std::string::npos)
        << "the loader's own parts are not the file's";
    // Run still adds the data and device options here; they do not stand in for a scene directory.
    EXPECT_EQ(Run({"--list-objects"}).status, 2);
}

TEST_F(SceneModes, ScreenshotAtATime) {
    // 720x1600 at a scale of 0.5 gives a picture of 360x800.
    const SceneModesRun r = Run({DemoDir, "--screenshot", Path("shot.png"), "--at", "0.5", "--fast",
                                 "--phone", "720x1600", "--scale", "0.5"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const PngDimensions size = PngSizeOf(Path("shot.png"));
    EXPECT_EQ(size.width, 360);
    EXPECT_EQ(size.height, 800);
}

TEST_F(SceneModes, FailuresAndTheirStatus) {
    std::filesystem::create_directories(dir.Path() / "broken");
    WriteFile(Path("broken/scene.json"),
              R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    WriteFile(Path("bad.script"), "tap Canvas/Nowhere\n");
    // "inf" must be refused as a number of seconds. If it were accepted, the run would wait
    // without end and this test with it.
    WriteFile(Path("endless.script"), "tap Canvas/Page/InstallButton\nwait inf\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 goes with a run that cannot start: options that do not fit, a scene that does not
    // load, a script that cannot be read. Status 1 goes with a script that was read but failed at
    // one of its lines. The folder "broken" serves twice, as a scene with an unknown type and as a
    // script path that exists but is no file.
    for (const Case& c : std::vector<Case>{
             {{Path("broken"), "--headless", "--fast"},
              2,
              "object 'A', field 'components[0].type'"},
             {{Path("missing"), "--headless"}, 2, "no scene directory"},
             {{DemoDir, "--script", Path("bad.script"), "--fast"},
              1,
              "bad.script:1: no object 'Canvas/Nowhere'"},
             {{DemoDir, "--script", Path("endless.script"), "--fast"},
              1,
              "endless.script:2: wait takes SECONDS"},
             {{DemoDir, "--script", Path("broken"), "--fast"}, 2, "--script: no readable file"},
             {{DemoDir, "--at", "1"}, 2, "--at needs --screenshot"},
             {{"--screenshot", Path("x.png")}, 2, "--screenshot needs a SCENE_DIR"},
             {{DemoDir, DemoDir}, 2, "one scene directory only"},
             {{DemoDir, "--phone", "wide"}, 2, "--phone: needs WIDTHxHEIGHT"},
         }) {
        const SceneModesRun r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.message << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(SceneModes, AScreenshotThatCannotBeWrittenSaysWhyInWords) {
    // The folder is not created, so the write fails there, and the message has to name both the
    // picture and the folder.
    WriteFile(Path("shot.script"), "screenshot " + Path("no-such-folder/shot.png") + "\n");
    const SceneModesRun r = Run({DemoDir, "--script", Path("shot.script"), "--fast"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(
        r.err.find("cannot write the screenshot '" + Path("no-such-folder/shot.png") +
                   "': the folder '" + Path("no-such-folder") + "' is missing or not writable"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("output stream"), std::string::npos) << "cairo's own words: " << r.err;
}
