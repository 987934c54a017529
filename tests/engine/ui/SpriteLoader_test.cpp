/*
 * Checks image loading against files made on the spot in a temporary directory: a real PNG written
 * by cairo must give its name, path and pixel size, and a missing or unreadable file must give a
 * load error.
 */
#include "engine/ui/SpriteLoader.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/AssetLoadError.h"
#include "support/TempDir.h"

TEST(SpriteLoader, ReadsThePixelSizeOfAPng) {
    TestSupport::TempDir dir;
    const std::string path = (dir.Path() / "shot.png").string();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 36);
    ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    const Engine::SpritePtr sprite = Engine::LoadSprite(path);
    // The name is the file name without directory and extension, while the path stays exactly as
    // passed in.
    EXPECT_EQ(sprite->name, "shot");
    EXPECT_EQ(sprite->path, path);
    EXPECT_EQ(sprite->width, 64);
    EXPECT_EQ(sprite->height, 36);
}

TEST(SpriteLoader, MissingOrBrokenImageIsALoadErrorNamingTheFile) {
    TestSupport::TempDir dir;
    const std::string broken = (dir.Path() / "broken.png").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(broken) << "not a png";
    for (const std::string& path : {(dir.Path() / "missing.png").string(), broken}) {
        SCOPED_TRACE(path);
        try {
            (void)Engine::LoadSprite(path);
            // Not fatal, so the second path is still tried.
            ADD_FAILURE() << "no error";
        } catch (const Platform::AssetLoadError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
    }
}
