#pragma once
// An image asset: where it came from and its size in pixels. Shared, never changed after loading.
#include <memory>
#include <string>

namespace Engine {

struct Sprite {
    std::string name;
    std::string path;  // file it was read from; empty for images made in code
    int width = 0;
    int height = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Engine
