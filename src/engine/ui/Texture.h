#pragma once
// A picture in memory, as a download or a decoder hands it over: a name and its size in pixels.
// Images shown by widgets are sprites cut from a texture (see Sprite::FromTexture).
#include <memory>
#include <string>

namespace Engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Engine
