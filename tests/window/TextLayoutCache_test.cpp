// Shaped text kept between frames: a kept layout draws the same pixels as one made afresh, on
// another drawing context and after the context's matrix changed; distinct inputs get distinct
// layouts; the cache stays within its bound.
#include "window/TextLayoutCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What `draw` draws on a new image of the given size; the image's bytes.
template <class Draw>
std::vector<unsigned char> Pixels(int width, int height, Draw draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> bytes(data, data + cairo_image_surface_get_stride(surface) * height);
    cairo_surface_destroy(surface);
    return bytes;
}

// A text drawn at (10, 10) of a new 400 x 200 image, its layout from `make`; the image's bytes.
template <class Make>
std::vector<unsigned char> Drawn(Make make, double turn = 0) {
    return Pixels(400, 200, [&](cairo_t* cr) {
        cairo_rotate(cr, turn);
        cairo_move_to(cr, 10, 10);
        cairo_set_source_rgb(cr, 1, 1, 1);
        PangoLayout* layout = make(cr);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    });
}

const std::string Words = "Grass blocks for the game, with a link and wrapped lines";

Window::TextStyle Style() {
    Window::TextStyle style;
    style.pixelSize = 22;
    style.width = 260;
    style.wrap = true;
    style.align = Window::PangoText::Align::Center;
    style.links = {{11, 17}};
    style.linkColor = {0.31f, 0.76f, 0.97f, 1};
    return style;
}

}  // namespace

TEST(TextLayoutCache, AKeptLayoutDrawsAsANewOne) {
    Window::TextLayoutCache cache;
    const Window::TextStyle style = Style();
    for (double turn : {0.0, 0.3, 0.0}) {
        SCOPED_TRACE(turn);
        const auto fresh = Drawn(
            [&](cairo_t* cr) {
                Window::TextLayoutCache once;
                return g_object_ref(once.Layout(cr, Words, style));
            },
            turn);
        const auto kept =
            Drawn([&](cairo_t* cr) { return g_object_ref(cache.Layout(cr, Words, style)); }, turn);
        EXPECT_TRUE(kept == fresh) << "a layout from the cache draws other pixels";
    }
    EXPECT_EQ(cache.Built(), 1u) << "the same text in the same style was shaped again";

    // A caption drawn through the cache and without it.
    auto caption = [&](Window::TextLayoutCache* texts) {
        return Pixels(300, 60, [&](cairo_t* cr) {
            Window::PangoText::DrawCaption(cr, Words, {5, 5, 290, 50}, 20, {1, 1, 1, 1}, 1,
                                           Window::PangoText::Align::Left, true, texts);
        });
    };
    const auto uncached = caption(nullptr);
    EXPECT_TRUE(caption(&cache) == uncached);
    EXPECT_TRUE(caption(&cache) == uncached);
}

TEST(TextLayoutCache, EveryInputMakesItsOwnLayoutWithinTheBound) {
    Window::TextLayoutCache cache;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    const Window::TextStyle style = Style();
    std::vector<Window::TextStyle> variants(7, style);
    variants[1].pixelSize = 23;
    variants[2].width = 261;
    variants[3].wrap = false;
    variants[4].align = Window::PangoText::Align::Right;
    variants[5].links = {{11, 18}};
    variants[6].ellipsize = true;
    for (const auto& v : variants) cache.Layout(cr, Words, v);
    EXPECT_EQ(cache.Built(), variants.size());
    for (const auto& v : variants) cache.Layout(cr, Words, v);
    EXPECT_EQ(cache.Built(), variants.size()) << "a kept layout was not found again";

    for (std::size_t i = 0; i < Window::TextLayoutCache::Capacity + 20; ++i)
        cache.Layout(cr, std::to_string(i), style);
    EXPECT_EQ(cache.Size(), Window::TextLayoutCache::Capacity);
    // The most recently used stay; the oldest went.
    const std::size_t built = cache.Built();
    cache.Layout(cr, std::to_string(Window::TextLayoutCache::Capacity + 19), style);
    EXPECT_EQ(cache.Built(), built);
    cache.Layout(cr, Words, style);
    EXPECT_EQ(cache.Built(), built + 1);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
