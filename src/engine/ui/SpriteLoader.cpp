/*
 * Decodes a PNG through cairo to learn its pixel size, then releases the surface; the sprite keeps
 * the name, path and size but no pixels.
 */
#include "engine/ui/SpriteLoader.h"

#include <cairo.h>

#include <filesystem>

#include "platform/AssetLoadError.h"

namespace Engine {

SpritePtr LoadSprite(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    const cairo_status_t status = cairo_surface_status(surface);
    // Cairo returns a surface object even when reading fails, so failure shows in the status, and
    // that object is destroyed too before throwing.
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw Platform::AssetLoadError("cannot load image '" + path + "': " + cairo_status_to_string(status));
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(path).stem().string();
    sprite->path = path;
    sprite->width = cairo_image_surface_get_width(surface);
    sprite->height = cairo_image_surface_get_height(surface);
    cairo_surface_destroy(surface);
    return sprite;
}

}  // namespace Engine
