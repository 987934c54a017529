#pragma once
// An image asset: where it came from and its size in pixels. Shared, never changed after loading.
// A sprite may be cut from a texture: then it covers a rectangle of that texture and has a pivot.
#include <memory>
#include <string>

#include "engine/Vector2.h"

namespace Engine {

// A picture in memory, as a download or a decoder hands it over: a name and its size in pixels.
// Images shown by widgets are sprites cut from a texture (see Sprite::FromTexture).
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

struct Sprite {
    std::string name;
    std::string path;  // file it was read from; empty for images made in code
    int width = 0;
    int height = 0;
    TexturePtr texture;         // the texture it was cut from; empty for sprites loaded as files
    Rect textureRect{};         // the area of the texture it covers, in pixels
    Vector2 pivot{0.5f, 0.5f};  // relative to its own rectangle

    // The sprite's rectangle in pixels: the texture area it covers, or (0, 0, width, height).
    Rect PixelRect() const {
        if (texture) return textureRect;
        return Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    }

    // A sprite covering `area` of `texture`, with the given pivot.
    static std::shared_ptr<const Sprite> FromTexture(TexturePtr texture, Rect area, Vector2 pivot) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture ? texture->name : std::string();
        sprite->width = static_cast<int>(area.width);
        sprite->height = static_cast<int>(area.height);
        sprite->texture = std::move(texture);
        sprite->textureRect = area;
        sprite->pivot = pivot;
        return sprite;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
