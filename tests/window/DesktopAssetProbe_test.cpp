// Asset files that sit in the right place but cannot be used are load problems: an image whose
// pixels do not decode behind a good PNG header, a file cut short, a picture too large for a
// phone, a sound that is no sound.
#include "window/DesktopAssetProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "scene/SceneAssets.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"
#include "system/AllTypes.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Two good and two broken assets go into one load, which must report both broken ones together,
// the image before the sound, rather than stop at the first.
TEST(DesktopAssetProbe, ImagesAreDecodedAndSoundsOpenedAtLoad) {
    TestSupport::TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets);
    TestSupport::WriteSolidPng((assets / "good.png").string(), 64, 64, 0x336699ff);
    // The header (and so the size) is whole; the pixel data is cut off.
    TestSupport::WriteSolidPng((assets / "full.png").string(), 64, 64, 0x336699ff);
    fs::copy_file(assets / "full.png", assets / "cut.png");
    // The PNG signature takes 8 bytes and the IHDR chunk 25, so a cut at 40 leaves the header
    // whole and ends 7 bytes into the next chunk.
    fs::resize_file(assets / "cut.png", 40);
    fs::copy_file(fs::path(ADDON_SOURCE_DIR) / "examples/demo/assets/sounds/tap.wav",
                  assets / "tap.wav");
    // RIFF and WAVE stand where a real file has them, so a look at the magic words alone would
    // accept this; only opening the sound shows that it is none.
    TestSupport::WriteFile((assets / "noise.wav").string(), "RIFF....WAVEnot really");
    TestSupport::WriteFile((dir.Path() / "scene.json").string(), R"({"assets": {
        "images": {"good": "good.png", "cut": "cut.png"},
        "sounds": {"tap": "tap.wav", "noise": "noise.wav"}}})");

    const Window::DesktopAssetProbe probe;
    try {
        SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe).LoadDirectory(dir.Str(), nullptr);
        // FAIL returns from the test, so this line is reached only if the load did not throw.
        FAIL() << "a scene with broken assets loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        ASSERT_EQ(e.Problems().size(), 2u) << e.what();
        EXPECT_EQ(e.Problems()[0].field, "assets.images.cut");
        EXPECT_THAT(e.Problems()[0].reason, HasSubstr("cut short (truncated)"));
        EXPECT_EQ(e.Problems()[1].field, "assets.sounds.noise");
        EXPECT_THAT(e.Problems()[1].reason, HasSubstr("does not open"));
    }
    // Without the broken two, the same scene loads.
    TestSupport::WriteFile(
        (dir.Path() / "scene.json").string(),
        R"({"assets": {"images": {"good": "good.png"}, "sounds": {"tap": "tap.wav"}}})");
    EXPECT_NO_THROW(SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
                        .LoadDirectory(dir.Str(), nullptr));
}

namespace {

// Changes bytes of a file in place.
void Patch(const fs::path& file, std::size_t at, const std::string& bytes) {
    std::string content = TestSupport::ReadFile(file.string());
    // Replaces as many bytes as it writes, so the file keeps its length and later offsets hold,
    // provided the patch lies wholly inside the file. Chunk checksums are not recomputed.
    content.replace(at, bytes.size(), bytes);
    TestSupport::WriteFile(file.string(), content);
}

// A PNG file whose header claims `side` x `side` pixels ahead of a small picture's data: the
// loader must refuse it from the header, before any decoder would ask for its memory.
void WriteHugeHeader(const fs::path& file, unsigned side) {
    TestSupport::WriteSolidPng(file.string(), 64, 64, 0x336699ff);
    // PNG stores sizes with the highest byte first: 16384 is 0x4000 and becomes the bytes 00 00 40
    // 00.
    const std::string big{static_cast<char>(side >> 24), static_cast<char>(side >> 16 & 0xff),
                          static_cast<char>(side >> 8 & 0xff), static_cast<char>(side & 0xff)};
    // The signature (8 bytes), the chunk length (4) and the chunk type (4) come first, so the
    // width starts at byte 16 and the height at 20; one patch of eight bytes sets both.
    Patch(file, 16, big + big);  // IHDR's width and height
}

// Loads a scene whose one asset is picture.png, which the caller must have put in the assets
// directory beforehand. An empty result means the scene loaded; an exception other than
// SceneLoadError passes through and fails the test. The probe may be null, which leaves only the
// loader's own checks.
std::vector<SceneFile::SceneProblem> ImageProblems(const fs::path& dir,
                                                   const SceneFile::IAssetProbe* probe) {
    TestSupport::WriteFile((dir / "scene.json").string(),
                           R"({"assets": {"images": {"picture": "picture.png"}}})");
    try {
        SceneFile::SceneLoader(SceneFile::BuiltInTypes(), probe)
            .LoadDirectory(dir.string(), nullptr);
    } catch (const SceneFile::SceneLoadError& e) {
        return e.Problems();
    }
    return {};
}

}  // namespace

TEST(DesktopAssetProbe, ImagesAreNamedForWhatIsWrongWithThem) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> write;
        // Matched as a part of the reported reason, so a case can leave out what varies, such as a
        // byte count that depends on how well the pixels compress.
        const char* reason;  // empty: the image loads
    };
    const std::vector<Case> cases{
        {"a picture as wide as a phone's GPU takes",
         [](const fs::path& f) { TestSupport::WriteSolidPng(f.string(), 4096, 1, 0x336699ff); },
         ""},
        {"a picture one pixel wider",
         [](const fs::path& f) { TestSupport::WriteSolidPng(f.string(), 4097, 1, 0x336699ff); },
         "the picture is 4097 x 1 pixels, too large for a phone: each side may be at most 4096"},
        {"a picture one pixel taller",
         [](const fs::path& f) { TestSupport::WriteSolidPng(f.string(), 1, 4097, 0x336699ff); },
         "the picture is 1 x 4097 pixels, too large for a phone"},
        {"a 16384 x 16384 picture", [](const fs::path& f) { WriteHugeHeader(f, 16384); },
         "16384 x 16384 pixels, too large for a phone: each side may be at most 4096 pixels (the "
         "largest texture many phones' GPUs draw; decoded, this picture would take 1024 MB)"},
        {"a file cut short after its header",
         [](const fs::path& f) {
             TestSupport::WriteSolidPng(f.string(), 64, 64, 0x336699ff);
             // The expected reason names byte 33, so this size and that text have to change
             // together.
             fs::resize_file(f, 33);  // signature and IHDR whole
         },
         "the image file is cut short (truncated): it ends at byte 33 without the end chunk"},
        {"a file cut short inside its pixels",
         [](const fs::path& f) {
             TestSupport::WriteSolidPng(f.string(), 64, 64, 0x336699ff);
             // The end chunk is 12 bytes long (length, type and checksum, with no data), so taking
             // 20 removes it and 8 bytes of what stands before it.
             fs::resize_file(f, fs::file_size(f) - 20);
         },
         "the image file is cut short (truncated): it ends at byte"},
        {"a file without its end chunk",
         [](const fs::path& f) {
             TestSupport::WriteSolidPng(f.string(), 64, 64, 0x336699ff);
             // Removes exactly the 12 bytes of the end chunk; everything before it stays whole, so
             // only the missing end can give this file away.
             fs::resize_file(f, fs::file_size(f) - 12);
         },
         "without the end chunk (IEND)"},
        {"a whole file whose pixel data is damaged",
         [](const fs::path& f) {
             TestSupport::WriteSolidPng(f.string(), 64, 64, 0x336699ff);
             // Byte 45 lies beyond the 33 bytes of signature and IHDR. The length and the end
             // chunk stay as they were, so the check for a cut file finds nothing and the damage
             // shows only in decoding.
             Patch(f, 45, "\x5a\xa5");
         },
         "the image does not decode: its picture data is damaged"},
    };
    const Window::DesktopAssetProbe probe;
    for (const Case& c : cases) {
        // A fresh directory for each case keeps one case's picture from being seen by the next.
        TestSupport::TempDir dir;
        fs::create_directories(dir.Path() / "assets");
        c.write(dir.Path() / "assets" / "picture.png");
        const auto problems = ImageProblems(dir.Path(), &probe);
        if (std::string(c.reason).empty()) {
            // The message after << is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front().reason;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].field, "assets.images.picture") << c.what;
        EXPECT_THAT(problems[0].reason, HasSubstr(c.reason)) << c.what;
        // A decoder that ran out of memory would mean the size was not refused first: 16384 x
        // 16384 pixels at 4 bytes each are 1024 MB.
        EXPECT_THAT(problems[0].reason, Not(HasSubstr("out of memory"))) << c.what;
    }
}

TEST(DesktopAssetProbe, APictureTooLargeForAPhoneIsRefusedFromItsHeaderEvenWithoutAProbe) {
    TestSupport::TempDir dir;
    fs::create_directories(dir.Path() / "assets");
    WriteHugeHeader(dir.Path() / "assets" / "picture.png", 16384);
    // With no probe nothing decodes the image, so this refusal has to come from the loader's own
    // reading of the header.
    const auto problems = ImageProblems(dir.Path(), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0].reason, HasSubstr("16384 x 16384 pixels, too large for a phone"));
}

TEST(DesktopAssetProbe, APackagedAddonThatIsNoAddonIsAProblemAtItsName) {
    TestSupport::TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets);
    fs::copy_file(fs::path(ADDON_SOURCE_DIR) / "examples/minimal/assets/my-addon.mcaddon",
                  assets / "good.mcaddon");
    // What a browser saves when the link led to a page instead of the file.
    TestSupport::WriteFile((assets / "page.mcaddon").string(), "<html>Not found</html>");
    // Overwrites scene.json with a single AddonLoader that names the given file. The first raw
    // string ends in the opening quote of the name and the last one begins with the closing quote,
    // so a name must need no JSON escaping.
    const auto scene = [&](const std::string& name) {
        TestSupport::WriteFile((dir.Path() / "scene.json").string(),
                               R"({"objects": [{"name": "Loader", "components": [
            {"type": "AddonLoader", "isLoadFromServer": false, "ModName": ")" +
                                   name + R"("}]}]})");
    };
    const Window::DesktopAssetProbe probe;
    scene("good.mcaddon");
    EXPECT_NO_THROW(SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
                        .LoadDirectory(dir.Str(), nullptr));
    // Both files stay in the assets directory and only the name in the scene changes, so the
    // outcome depends on the file the loader component points to.
    scene("page.mcaddon");
    try {
        SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe).LoadDirectory(dir.Str(), nullptr);
        FAIL() << "a scene whose packaged add-on is a web page loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        ASSERT_EQ(e.Problems().size(), 1u) << e.what();
        // The problem is placed at the component's field, not under "assets" as for images and
        // sounds, because the scene names the add-on there.
        EXPECT_EQ(e.Problems()[0].field, "AddonLoader.ModName");
        EXPECT_THAT(e.Problems()[0].reason,
                    HasSubstr("asset file \"page.mcaddon\" is no add-on: the file is not a "
                              "readable zip archive"));
    }
}
