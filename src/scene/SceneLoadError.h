#pragma once
// Why a scene could not be loaded: every problem found (SceneProblems.h), in file order. The
// accessors name the first one: the file, the object path (empty for errors outside the object
// tree, such as assets), the field (empty when the error is not about one field) and the reason.
// what() holds one line per problem.
#include <stdexcept>
#include <string>
#include <vector>

#include "scene/SceneProblems.h"

namespace SceneFile {

class SceneLoadError : public std::runtime_error {
public:
    // One problem without a place in the text.
    SceneLoadError(std::string file, std::string objectPath, std::string field, std::string reason);
    // `dropped` problems beyond the list were counted only.
    explicit SceneLoadError(std::vector<SceneProblem> problems, std::size_t dropped = 0);

    const std::string& File() const { return _problems.front().file; }
    const std::string& ObjectPath() const { return _problems.front().objectPath; }
    const std::string& Field() const { return _problems.front().field; }
    const std::string& Reason() const { return _problems.front().reason; }
    const std::vector<SceneProblem>& Problems() const { return _problems; }

private:
    std::vector<SceneProblem> _problems;
};

}  // namespace SceneFile
