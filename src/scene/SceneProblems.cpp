/*
 * Collects the problems of a scene load and turns each into one line of text. Add and AddIn both
 * build a problem without a place and pass it to Keep, which fills in the place, folds repeats
 * together and enforces the cap. Nothing is thrown until ThrowIfAny is called, so reading can go
 * on past a problem. Locate walks a textual path down to the node whose place a message can show.
 */
#include "scene/SceneProblems.h"

#include <algorithm>

#include "base/SuppressRestrictFalsePositive.h"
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
    // The comma is needed only when an object was written just before; a field alone starts the
    // part.
    if (!field.empty())
        text += std::string(objectPath.empty() ? "" : ", ") + "field '" + field + "'";
    if (!objectPath.empty() || !field.empty()) text += ": ";
    text += reason;
    if (!alsoFor.empty()) {
        // A few names say where; the count says the rest.
        constexpr std::size_t Named = 3;
        // Five names a to e give "'a', 'b', 'c' and 2 more".
        std::string names;
        for (std::size_t i = 0; i < alsoFor.size() && i < Named; ++i)
            names += (names.empty() ? "'" : ", '") + alsoFor[i] + "'";
        if (alsoFor.size() > Named)
            names += " and " + std::to_string(alsoFor.size() - Named) + " more";
        text += " (also for " + names + ")";
    }
    return text;
}

void SceneProblems::Add(const SceneNode* at, std::string objectPath, std::string field,
                        std::string reason) {
    Keep(
        SceneProblem{
            _file, {}, 0, 0, std::move(objectPath), std::move(field), std::move(reason), {}},
        at ? at->Where() : SceneNode::Place{});
}

void SceneProblems::AddIn(std::string file, const SceneNode::Place& place, std::string reason) {
    Keep(SceneProblem{std::move(file), {}, 0, 0, {}, {}, std::move(reason), {}}, place);
}

void SceneProblems::Keep(SceneProblem problem, const SceneNode::Place& place) {
    problem.pointer = place.pointer;
    problem.line = place.line;
    problem.column = place.column;
    // Only a problem with a place is one the file shows once: two without one may be two
    // different things said alike.
    if (problem.line > 0) {
        // The object path is left out of the comparison, since it is what differs between copies
        // of one template value. This runs before the cap check, so a full list still takes in
        // further names.
        for (SceneProblem& kept : _problems) {
            if (kept.line != problem.line || kept.column != problem.column ||
                kept.file != problem.file || kept.pointer != problem.pointer ||
                kept.field != problem.field || kept.reason != problem.reason) {
                continue;
            }
            if (!problem.objectPath.empty() && problem.objectPath != kept.objectPath &&
                std::find(kept.alsoFor.begin(), kept.alsoFor.end(), problem.objectPath) ==
                    kept.alsoFor.end()) {
                kept.alsoFor.push_back(std::move(problem.objectPath));
            }
            return;
        }
    }
    if (_problems.size() >= MaxKept) {
        // Dropped problems are not compared with each other, so a repeat of one counts again.
        ++_dropped;
        return;
    }
    _problems.push_back(std::move(problem));
}

bool SceneProblems::InFailedCopy(const std::string& objectPath) const {
    if (_failedCopies.empty()) return false;
    // The path itself and each of the objects above it.
    for (std::size_t end = objectPath.size(); end != std::string::npos && end > 0;
         end = objectPath.rfind('/', end - 1)) {
        if (_failedCopies.count(objectPath.substr(0, end))) return true;
    }
    return false;
}

void SceneProblems::ThrowIfAny() const {
    // Problems are dropped only once the list is full, so an empty list means none were dropped
    // either.
    if (_problems.empty()) return;
    throw SceneLoadError(_problems, _dropped);
}

// For "[2].object" this takes element 2, then its member "object". If the first step fails, the
// result is base itself.
const SceneNode& Locate(const SceneNode& base, const std::string& where) {
    const SceneNode* node = &base;
    std::size_t at = 0;
    while (at < where.size()) {
        if (where[at] == '[') {
            const std::size_t close = where.find(']', at);
            if (close == std::string::npos || !node->IsArray()) break;
            std::size_t index = 0;
            try {
                // stoul throws on text that is not a number or is too large; the walk then ends at
                // the list.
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
