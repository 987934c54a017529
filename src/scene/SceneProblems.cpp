/*
 * Gathers the problems of one load as plain values and turns them into a single exception at the
 * end. Add copies a node's place at once, so a kept problem needs neither the node nor its tree
 * afterwards. ThrowIfAny hands the kept list and the number of dropped problems to SceneLoadError,
 * while Text writes one problem as a line. Locate turns a path into the nearest existing node, a
 * place that Add can take.
 */
#include "scene/SceneProblems.h"

#include "platform/GccRestrictWarning.h"
#include "scene/SceneLoadError.h"

namespace SceneFile {

std::string SceneProblem::Text() const {
    std::string text = file;
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    if (line > 0) text += ":" + std::to_string(line) + ":" + std::to_string(column);
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    text += ": ";
    if (!pointer.empty()) text += pointer + ": ";
    if (!objectPath.empty()) text += "object '" + objectPath + "'";
    // The comma only joins the field to an object: with a field alone the part reads "field 'x':
    // ".
    if (!field.empty())
        text += std::string(objectPath.empty() ? "" : ", ") + "field '" + field + "'";
    if (!objectPath.empty() || !field.empty()) text += ": ";
    return text + reason;
}

void SceneProblems::Add(const SceneNode* at, std::string objectPath, std::string field,
                        std::string reason) {
    // The first 200 problems stay; the 201st and later ones only raise _dropped, which Count still
    // includes.
    if (_problems.size() >= MaxKept) {
        ++_dropped;
        return;
    }
    SceneProblem problem{
        _file, {}, 0, 0, std::move(objectPath), std::move(field), std::move(reason)};
    if (at) {
        const SceneNode::Place place = at->Where();
        problem.pointer = place.pointer;
        problem.line = place.line;
        problem.column = place.column;
    }
    _problems.push_back(std::move(problem));
}

void SceneProblems::AddIn(std::string file, const SceneNode* at, std::string reason) {
    // When the list is full Add keeps nothing, and back() would then be an earlier problem that
    // must keep its own file name.
    const std::size_t before = _problems.size();
    Add(at, {}, {}, std::move(reason));
    if (_problems.size() > before) _problems.back().file = std::move(file);
}

void SceneProblems::ThrowIfAny() const {
    if (_problems.empty()) return;
    throw SceneLoadError(_problems, _dropped);
}

// For ".images.logo" the first step takes "images" and moves to index 7, the second takes "logo".
// If "logo" is missing, the "images" node is returned; a malformed path likewise ends at the last
// node reached.
const SceneNode& Locate(const SceneNode& base, const std::string& where) {
    const SceneNode* node = &base;
    std::size_t at = 0;
    while (at < where.size()) {
        if (where[at] == '[') {
            const std::size_t close = where.find(']', at);
            if (close == std::string::npos || !node->IsArray()) break;
            std::size_t index = 0;
            try {
                index = std::stoul(where.substr(at + 1, close - at - 1));
            } catch (const std::exception&) {
                break;
            }
            if (index >= node->Size()) break;
            node = &node->At(index);
            at = close + 1;
        } else if (where[at] == '.') {
            const std::size_t end = where.find_first_of(".[", at + 1);
            const SceneNode* member =
                node->Member(where.substr(at + 1, end == std::string::npos ? end : end - at - 1));
            if (!member) break;
            node = member;
            at = end == std::string::npos ? where.size() : end;
        } else {
            break;
        }
    }
    return *node;
}

}  // namespace SceneFile
