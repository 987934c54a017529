// Asset files that sit in the right place but cannot be used are load problems: an image whose
// pixels do not decode behind a good PNG header, a sound that is no sound.
#include "desktop/DesktopAssetProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "scene/registry/BuiltInTypes.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Both tests write a scene directory into a temporary folder and load it with a DesktopAssetProbe
// handed to the SceneLoader. Broken files must come back as entries of one SceneLoadError, each
// with the field that named the file, and a scene that names only usable files must load.
TEST(DesktopAssetProbe, ImagesAreDecodedAndSoundsOpenedAtLoad) {
    TestSupport::TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets);
    TestSupport::WriteSolidPng((assets / "good.png").string(), 64, 64, 0x336699ff);
    // The header (and so the size) is whole; the pixel data is cut off.
    TestSupport::WriteSolidPng((assets / "full.png").string(), 64, 64, 0x336699ff);
    fs::copy_file(assets / "full.png", assets / "cut.png");
    // A PNG's signature takes 8 bytes and its IHDR chunk 25, so 40 bytes keep the width and height
    // and end 7 bytes into the next chunk.
    fs::resize_file(assets / "cut.png", 40);
    fs::copy_file(fs::path(ADDON_SOURCE_DIR) / "examples/demo/assets/sounds/tap.wav",
                  assets / "tap.wav");
    // The RIFF and WAVE marks sit where a WAV file has them, so looking at those marks alone would
    // not tell this file from a sound.
    TestSupport::WriteFile((assets / "noise.wav").string(), "RIFF....WAVEnot really");
    TestSupport::WriteFile((dir.Path() / "scene.json").string(), R"({"assets": {
        "images": {"good": "good.png", "cut": "cut.png"},
        "sounds": {"tap": "tap.wav", "noise": "noise.wav"}}})");

    const Desktop::DesktopAssetProbe probe;
    try {
        SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe).LoadDirectory(dir.Str(), nullptr);
        // FAIL returns from the test and throws nothing, so the catch below can't swallow it.
        FAIL() << "a scene with broken assets loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        // Both problems must arrive in one exception, images before sounds. This is an ASSERT
        // because the lines below index the list.
        ASSERT_EQ(e.Problems().size(), 2u) << e.what();
        EXPECT_EQ(e.Problems()[0].field, "assets.images.cut");
        EXPECT_THAT(e.Problems()[0].reason, HasSubstr("does not decode"));
        EXPECT_EQ(e.Problems()[1].field, "assets.sounds.noise");
        EXPECT_THAT(e.Problems()[1].reason, HasSubstr("does not open"));
    }
    // Without the broken two, the same scene loads.
    TestSupport::WriteFile(
        (dir.Path() / "scene.json").string(),
        R"({"assets": {"images": {"good": "good.png"}, "sounds": {"tap": "tap.wav"}}})");
    // cut.png and noise.wav still lie in the assets folder: only files that the scene names can
    // make a load fail.
    EXPECT_NO_THROW(SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
                        .LoadDirectory(dir.Str(), nullptr));
}

TEST(DesktopAssetProbe, APackagedAddonThatIsNoAddonIsAProblemAtItsName) {
    TestSupport::TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets);
    fs::copy_file(fs::path(ADDON_SOURCE_DIR) / "examples/minimal/assets/my-addon.mcaddon",
                  assets / "good.mcaddon");
    // What a browser saves when the link led to a page instead of the file.
    TestSupport::WriteFile((assets / "page.mcaddon").string(), "<html>Not found</html>");
    // Each call overwrites the same scene.json, so a load sees only the name given last. With
    // isLoadFromServer false, ModName stands for a file in the assets folder.
    const auto scene = [&](const std::string& name) {
        TestSupport::WriteFile((dir.Path() / "scene.json").string(),
                               R"({"objects": [{"name": "Loader", "components": [
            {"type": "AddonLoader", "isLoadFromServer": false, "ModName": ")" +
                                   name + R"("}]}]})");
    };
    const Desktop::DesktopAssetProbe probe;
    scene("good.mcaddon");
    EXPECT_NO_THROW(SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
                        .LoadDirectory(dir.Str(), nullptr));
    scene("page.mcaddon");
    try {
        SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe).LoadDirectory(dir.Str(), nullptr);
        FAIL() << "a scene whose packaged add-on is a web page loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        ASSERT_EQ(e.Problems().size(), 1u) << e.what();
        // The file is named by a component here, not by the assets table, so the field is the
        // component's type and member.
        EXPECT_EQ(e.Problems()[0].field, "AddonLoader.ModName");
        EXPECT_THAT(e.Problems()[0].reason,
                    HasSubstr("asset file \"page.mcaddon\" is no add-on: the file is not a "
                              "readable zip archive"));
    }
}
