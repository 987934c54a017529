#pragma once
// Every problem found while a scene file is read, each with its place, so that an author hears
// of all of them at once. The loader adds to one collector as it goes on past each problem, and
// throws SceneLoadError with the whole list at the end.
//
// A problem reads
//   FILE:LINE:COLUMN: POINTER: object 'PATH', field 'FIELD': REASON
// with the parts that do not apply left out (a problem of the asset table names no object). FILE
// is the path inside the scene folder ("scene.json", "strings/pt.json").
//
// A person reads the list once, so it says each thing once: a problem at the same place for the
// same reason (a template's value, met again in each copy of the template) is one line, which
// names the other objects it holds for.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "scene/SceneNode.h"

namespace SceneFile {

struct SceneProblem {
    std::string file;
    std::string pointer;  // JSON pointer of the value, "" for the whole file
    int line = 0;         // 0: no place in the text (the file is missing, or not JSON)
    int column = 0;
    std::string objectPath;
    std::string field;
    std::string reason;
    std::vector<std::string> alsoFor;  // other objects with the same problem at the same place

    std::string Text() const;
};

class SceneProblems {
public:
    // More than this many are counted, not kept: a broken file should not print a book.
    static constexpr std::size_t MaxKept = 200;

    explicit SceneProblems(std::string file) : _file(std::move(file)) {}

    // A problem at value `at` (nullptr: no place in the file).
    void Add(const SceneNode* at, std::string objectPath, std::string field, std::string reason);
    // A problem in another file the scene file names (a strings file), at `place` in it.
    void AddIn(std::string file, const SceneNode::Place& place, std::string reason);

    // An object that a copy which failed would have made whole: a reference that finds it, or
    // what lies under it, missing follows from that failure, which is told already.
    void AddFailedCopy(std::string objectPath) { _failedCopies.insert(std::move(objectPath)); }
    // Whether `objectPath` is such an object or lies under one.
    bool InFailedCopy(const std::string& objectPath) const;

    bool Empty() const { return _problems.empty(); }
    const std::vector<SceneProblem>& All() const { return _problems; }
    std::size_t Count() const { return _problems.size() + _dropped; }
    const std::string& File() const { return _file; }

    // Throws SceneLoadError with every problem, when there is one.
    void ThrowIfAny() const;

private:
    void Keep(SceneProblem problem, const SceneNode::Place& place);

    std::string _file;
    std::vector<SceneProblem> _problems;
    std::size_t _dropped = 0;
    std::set<std::string> _failedCopies;
};

// The value that `where` ("[2].object", ".images.logo") names below `base`; the deepest one
// that exists when the path leaves the file (a member that is missing).
const SceneNode& Locate(const SceneNode& base, const std::string& where);

}  // namespace SceneFile
