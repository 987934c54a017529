/*
 * Turns a parsed scene file into the tree the loader reads, and writes such a tree as JSON text.
 * The constructor works on an editable copy in a fixed order: values are substituted, then the
 * strings tables join, then template copies are expanded, with one budget shared by values and
 * copies. Problems are collected rather than thrown, so ExpandSceneDirectory has the list throw
 * before it prints the tree. The writers recurse, trying each list or record on one line before
 * spreading it out.
 */
#include "scene/SceneExpansion.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/SuppressRestrictFalsePositive.h"
#include "scene/JsonDocument.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "scene/SceneValues.h"
#include "scene/TemplateCopies.h"

namespace SceneFile {

namespace {

bool IsPlain(const SceneNode& value) { return !value.IsArray() && !value.IsObject(); }

std::string PlainJson(const SceneNode& value) {
    switch (value.GetKind()) {
        case SceneNode::Kind::Null:
            return "null";
        case SceneNode::Kind::Bool:
            return value.Bool() ? "true" : "false";
        case SceneNode::Kind::Number: {
            char text[64];
            // to_chars gives the shortest text that reads back as the same number, whatever the
            // locale: 0.5 stays "0.5".
            const auto [end, error] = std::to_chars(text, text + sizeof text, value.Number());
            return error == std::errc() ? std::string(text, end) : std::to_string(value.Number());
        }
        case SceneNode::Kind::String:
            // With the replace handler, invalid UTF-8 becomes the replacement character; the
            // library's default would throw. Other non-ASCII text is written unescaped.
            return nlohmann::json(value.String())
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        default:
            // Lists and records do not get here: both callers test IsPlain first.
            return {};
    }
}

std::string KeyJson(const std::string& key) {
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Lists of numbers ([0.5, 0.5]) and small records of plain values read best on one line.
constexpr std::size_t OneLineWidth = 72;

// `nested`: a list of plain values may stand inside ({"sizeDelta": [200, 80]}).
bool OnOneLine(const SceneNode& value, std::string& line, bool nested = true) {
    // On false, `line` may hold a partial text that the caller must discard.
    const bool record = value.IsObject();
    const std::size_t count = record ? value.Keys().size() : value.Size();
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    line = record ? "{" : "[";
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    for (std::size_t i = 0; i < count; ++i) {
        const SceneNode& item = record ? *value.Member(value.Keys()[i]) : value.At(i);
        std::string text;
        // Only one level of lists may stand inside: [[1, 2], [3, 4]] can fit on a line, while a
        // record inside, or a list two levels down, forces the spread form.
        if (IsPlain(item))
            text = PlainJson(item);
        else if (!nested || !item.IsArray() || !OnOneLine(item, text, false))
            return false;
        if (i) line += ", ";
        if (record) line += KeyJson(value.Keys()[i]) + ": ";
        line += text;
        // Stops early, so a long list is not walked to its end. The closing bracket is not counted
        // yet, hence the second test after the loop.
        if (line.size() > OneLineWidth) return false;
    }
    line += record ? "}" : "]";
    return line.size() <= OneLineWidth;
}

void WriteIndented(const SceneNode& value, const std::string& indent, std::string& out) {
    if (IsPlain(value)) {
        out += PlainJson(value);
        return;
    }
    std::string line;
    if (OnOneLine(value, line)) {
        out += line;
        return;
    }
    const bool record = value.IsObject();
    const std::size_t count = record ? value.Keys().size() : value.Size();
    const std::string inner = indent + "  ";
    out += record ? "{\n" : "[\n";
    for (std::size_t i = 0; i < count; ++i) {
        out += inner;
        if (record) out += KeyJson(value.Keys()[i]) + ": ";
        // The child begins right after its key or indent, so it writes no indent before its
        // opening bracket; `inner` serves its own items and closing bracket.
        WriteIndented(record ? *value.Member(value.Keys()[i]) : value.At(i), inner, out);
        out += i + 1 < count ? ",\n" : "\n";
    }
    out += indent + (record ? "}" : "]");
}

}  // namespace

ExpandedScene::ExpandedScene(const SceneNode& root, const std::string& sceneFile,
                             const std::string& sceneFolder, SceneProblems& problems)
    : _tree(EditableValue::CopyOf(root)) {
    if (!_tree->IsObject()) return;  // the loader says what a scene file is
    // Two ways to place a problem: `here` by a node of the scene, `there` by a file and a place in
    // it, for the strings files.
    const auto here = [&problems](const SceneNode& at, const std::string& reason) {
        problems.Add(&at, "", "", reason);
    };
    const auto there = [&problems](const std::string& file, const SceneNode::Place& place,
                                   const std::string& reason) {
        problems.AddIn(file, place, reason);
    };
    _values = _tree->Take("values");
    std::unique_ptr<EditableValue> strings = _tree->Take("strings");
    CopyBudget budget;
    SceneValues values(_values.get(), budget, here);
    // Substitution comes before ExpandAll, so templates are copied with their values already in
    // place. The "strings" record has left the tree by now, so its table is handed `values`
    // separately.
    values.SubstituteIn(*_tree, here);
    if (strings) {
        _strings = std::make_unique<StringTable>(*strings, sceneFile, sceneFolder, values, there);
        _strings->AddTo(*_tree, there);
    }
    TemplateCopies copies(*_tree, budget, here);
    copies.ExpandAll();
    // The loader looks these paths up to keep quiet about references that fail only because the
    // copy did.
    for (const std::string& path : copies.FailedCopies()) problems.AddFailedCopy(path);
}

std::string IndentedJson(const SceneNode& value) {
    std::string out;
    WriteIndented(value, "", out);
    return out + "\n";
}

std::string ExpandSceneDirectory(const std::string& sceneDir) {
    const std::string text = SceneLoader::ReadSceneFile(sceneDir);
    // Declared outside the try block because the expanded scene needs the parsed tree to outlive
    // it.
    std::unique_ptr<SceneNode> root;
    try {
        root = ParseJson(text);
    } catch (const JsonTextError& e) {
        throw SceneLoadError({SceneProblem{
            SceneLoader::SceneFileName, "", e.Line(), e.Column(), "", "", e.what(), {}}});
    }
    // Problems name the files inside the folder, as --check does.
    SceneProblems problems(SceneLoader::SceneFileName);
    const ExpandedScene expanded(*root, SceneLoader::SceneFileName, sceneDir, problems);
    problems.ThrowIfAny();
    return IndentedJson(expanded.Root());
}

}  // namespace SceneFile
