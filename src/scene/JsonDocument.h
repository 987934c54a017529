#pragma once
// A scene file's text parsed into SceneNode values (nlohmann-json behind it, so that no header
// that others include sees the JSON library). Members keep their order in the file, and every
// value knows its place (JSON pointer, line and column).
#include <memory>
#include <string>

#include "scene/SceneNode.h"
#include "scene/ValueError.h"

namespace SceneFile {

// Lists and records may nest this deep (the root record is level 1). An object of the tree
// takes two levels (its record and its "children" list), so this leaves room for trees about
// 60 objects deep beside their components' values. Deeper text is refused before it is parsed,
// so that no reader recurses without bound.
inline constexpr int MaxJsonDepth = 128;

// Text that is not a scene file's JSON, with where it goes wrong (line 0: not known).
class JsonTextError : public ValueError {
public:
    JsonTextError(const std::string& message, int line, int column)
        : ValueError(message), _line(line), _column(column) {}
    int Line() const { return _line; }
    int Column() const { return _column; }

private:
    int _line, _column;
};

// Throws JsonTextError when the text is not JSON, nests deeper than MaxJsonDepth, or when a
// record names a member twice.
std::unique_ptr<SceneNode> ParseJson(const std::string& text);

}  // namespace SceneFile
