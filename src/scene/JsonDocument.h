#pragma once
// A scene file's text parsed into SceneNode values (nlohmann-json behind it, so that no header
// that others include sees the JSON library). Members keep their order in the file.
#include <memory>
#include <string>

#include "scene/SceneNode.h"

namespace SceneFile {

// Throws ValueError with the parser's message (which names the line and column) when the text is
// not JSON, or when a record names a member twice.
std::unique_ptr<SceneNode> ParseJson(const std::string& text);

}  // namespace SceneFile
