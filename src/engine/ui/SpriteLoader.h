#pragma once
// Reads an image file (PNG) into a sprite of its pixel size. A missing or unreadable file throws
// Platform::AssetLoadError naming the file and the reason.
#include <string>

#include "engine/ui/Sprite.h"

namespace Engine {

SpritePtr LoadSprite(const std::string& path);

}  // namespace Engine
