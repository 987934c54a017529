/*
 * Builds the exception for a failed load, with its problems joined into the message. The
 * constructor for a single problem wraps it in a list and delegates to the list constructor, which
 * makes sure that the stored list is not empty.
 */
#include "scene/SceneLoadError.h"

#include "base/SuppressRestrictFalsePositive.h"

namespace SceneFile {

namespace {
// Two problems with 3 dropped give their two lines and then "... and 3 more problems".
std::string Compose(const std::vector<SceneProblem>& problems, std::size_t dropped) {
    std::string text;
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    for (const SceneProblem& p : problems) text += (text.empty() ? "" : "\n") + p.Text();
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    if (dropped > 0) text += "\n... and " + std::to_string(dropped) + " more problems";
    return text;
}
}  // namespace

SceneLoadError::SceneLoadError(std::string file, std::string objectPath, std::string field,
                               std::string reason)
    : SceneLoadError(std::vector<SceneProblem>{SceneProblem{std::move(file),
                                                            {},
                                                            0,
                                                            0,
                                                            std::move(objectPath),
                                                            std::move(field),
                                                            std::move(reason),
                                                            {}}}) {}

// The base class is initialized before the member, so Compose reads the list before it is moved
// from.
SceneLoadError::SceneLoadError(std::vector<SceneProblem> problems, std::size_t dropped)
    : std::runtime_error(Compose(problems, dropped)), _problems(std::move(problems)) {
    // The accessors call front(), which is undefined on an empty vector, so an empty list gets a
    // placeholder problem.
    if (_problems.empty())
        _problems.push_back(SceneProblem{{}, {}, 0, 0, {}, {}, "no problem was named", {}});
}

}  // namespace SceneFile
