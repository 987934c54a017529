// A picture is decoded once: the scene's load decodes each image to check it, and the window draws
// that decoding; a file changed since (an edit under --watch) is read anew. Real PNG files, the
// real loader and renderer; the decodings counted where every one of them goes through.
#include "window/DecodedPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "RenderShot.h"
#include "scene/SceneLoader.h"
#include "support/Files.h"
#include "support/SolidPng.h"
#include "support/TempDir.h"
#include "system/AllTypes.h"
#include "window/DesktopAssetProbe.h"
#include "window/SceneRenderer.h"

namespace {

constexpr const char* PictureScene = R"({"canvas": [200, 200],
    "assets": {"images": {"pic": "pic.png"}},
    "objects": [
    {"name": "Pic", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "sprite": "pic"}]}]})";

// The scene above over a picture of one colour, loaded as the app loads what a window draws.
std::unique_ptr<Engine::Scene> LoadPictureScene(const TestSupport::TempDir& dir, bool keep) {
    TestSupport::WriteFile((dir.Path() / "scene.json").string(), PictureScene);
    const Window::DesktopAssetProbe probe(keep ? &Window::DecodedPictures::Shared() : nullptr);
    return SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
        .LoadDirectory(dir.Str(), nullptr);
}

// The colour in the middle of a whole frame drawn by `renderer` (the window's way of drawing).
unsigned CentreColour(Window::SceneRenderer& renderer, const Engine::Scene& scene) {
    renderer.Forget();  // a fresh target holds no frame
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    renderer.DrawChanges(scene, cr, 100, 100);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(surface) + 50 * cairo_image_surface_get_stride(surface));
    const unsigned argb = row[50];
    cairo_surface_destroy(surface);
    return argb & 0xffffff;
}

}  // namespace

TEST(DecodedPictures, APictureTheLoadDecodedIsDrawnWithoutDecodingItAgain) {
    struct Case {
        const char* name;
        bool keep;  // the load is one that a window draws
        std::size_t decodings;
    };
    for (const Case& c : {Case{"kept by the load", true, 1}, Case{"not kept", false, 2}}) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        std::filesystem::create_directories(dir.Path() / "assets");
        TestSupport::WriteSolidPng((dir.Path() / "assets/pic.png").string(), 32, 32, 0x336699ff);
        const std::size_t before = Window::DecodedPictures::Decodings();
        auto scene = LoadPictureScene(dir, c.keep);
        Window::SceneRenderer renderer;
        EXPECT_EQ(CentreColour(renderer, *scene), 0x336699u);
        EXPECT_EQ(CentreColour(renderer, *scene), 0x336699u);
        EXPECT_EQ(Window::DecodedPictures::Decodings() - before, c.decodings);
        EXPECT_EQ(Window::DecodedPictures::Shared().Bytes(), 0u) << "nothing left waiting";
    }
}

TEST(DecodedPictures, APictureChangedAfterItWasDecodedIsDrawnAsTheFileNowIs) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "assets");
    const std::string file = (dir.Path() / "assets/pic.png").string();
    TestSupport::WriteSolidPng(file, 32, 32, 0x336699ff);
    auto scene = LoadPictureScene(dir, true);
    // Changed between the load and the first draw: the kept decoding is not the file's.
    TestSupport::WriteSolidPng(file, 32, 32, 0xcc3300ff);
    Window::SceneRenderer renderer;
    EXPECT_EQ(CentreColour(renderer, *scene), 0xcc3300u);

    // Changed while drawn, then loaded again (a live preview's reload with the same window): the
    // new load's decoding replaces the one drawn so far.
    TestSupport::WriteSolidPng(file, 32, 32, 0x22aa44ff);
    auto reloaded = LoadPictureScene(dir, true);
    EXPECT_EQ(CentreColour(renderer, *reloaded), 0x22aa44u);
}
