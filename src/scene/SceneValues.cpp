/*
 * Replaces "${name}" in a tree of values, editing the tree in place. SubstituteIn walks the tree
 * and passes each text with a use to Expand, which asks Resolve for the named value. Resolve first
 * runs SubstituteIn on that value, so the three call each other until the values used contain no
 * more uses. Two sets of names steer this: one holds the values being worked on and exposes loops,
 * the other holds finished values so that none is expanded twice. Problems go to the caller's
 * report and the walk carries on.
 */
#include "scene/SceneValues.h"

#include <charconv>

namespace SceneFile {

namespace {

bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Shortest text that reads back as the same number: 5 gives "5", where std::to_string gives
// "5.000000". to_chars writes no terminating zero, hence the string built from a range.
std::string NumberText(double n) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, n);
    return error == std::errc() ? std::string(text, end) : std::to_string(n);
}

}  // namespace

// The record and the budget are kept by pointer and reference and must outlive this object. A
// badly spelt name is reported but stays usable; a record of the wrong kind is dropped, so later
// uses find no value.
SceneValues::SceneValues(EditableValue* values, CopyBudget& budget, const Report& report)
    : _values(values), _budget(budget) {
    if (_values && !_values->IsObject()) {
        report(*_values, "\"values\" is a record of values by name, found " + _values->Describe());
        _values = nullptr;
    }
    if (!_values) return;
    for (const std::string& name : _values->Keys()) {
        bool ok = !name.empty();
        for (char c : name) ok = ok && NameChar(c);
        if (!ok)
            report(*_values->Member(name),
                   "a value's name holds letters, digits, '_', '-' and '.' only: \"" + name + "\"");
    }
}

const EditableValue* SceneValues::Resolve(const std::string& name, const SceneNode& at,
                                          const Report& report) {
    EditableValue* value = _values ? _values->MemberNode(name) : nullptr;
    if (!value) {
        std::string known;
        if (_values) {
            for (const std::string& k : _values->Keys()) known += (known.empty() ? "" : ", ") + k;
        }
        report(at, "no value \"" + name + "\" in \"values\"" +
                       (known.empty() ? "" : " (known: " + known + ")"));
        return nullptr;
    }
    if (_resolved.count(name)) return value;
    // A failed insert means this name is already being resolved further up the call chain. With a
    // = "${b}" and b = "${a}", resolving a leads to b and back to a, which is reported here.
    if (!_resolving.insert(name).second) {
        report(at, "the value \"" + name + "\" uses itself");
        return nullptr;
    }
    SubstituteIn(*value, report);
    _resolving.erase(name);
    // Marked finished even if a problem turned up inside, so the problem is told once and not at
    // each use.
    _resolved.insert(name);
    return value;
}

// A false result means out is incomplete and must not be used. An unknown name does not stop the
// scan, so one pass reports each of them; an unclosed "${" does, as nothing marks where the name
// ends.
bool SceneValues::Expand(const std::string& text, const SceneNode& at, const Report& report,
                         std::string& out, const EditableValue*& whole) {
    whole = nullptr;
    out.clear();
    bool ok = true;
    for (std::size_t i = 0; i < text.size();) {
        // Without this case the first '$' would be copied and the "${" behind it taken for a use.
        if (text.compare(i, 3, "$${") == 0) {
            out += "${";
            i += 3;
            continue;
        }
        if (text.compare(i, 2, "${") != 0) {
            out += text[i++];
            continue;
        }
        const std::size_t close = text.find('}', i + 2);
        if (close == std::string::npos) {
            report(at, "\"${\" without its \"}\" (write \"$${\" for the characters themselves)");
            return false;
        }
        // For "${ab}" at i = 0, close is 4 and the name has 4 - 0 - 2 = 2 characters.
        const std::string name = text.substr(i + 2, close - i - 2);
        const EditableValue* value = Resolve(name, at, report);
        if (!value) {
            // The use fills the entire text, so the value keeps its kind: with n = 5, "${n}"
            // becomes the number 5, but "${n} s" the text "5 s". Then out stays empty.
            ok = false;
        } else if (i == 0 && close + 1 == text.size()) {
            whole = value;
        } else if (value->IsString()) {
            out += value->String();
        } else if (value->IsNumber()) {
            out += NumberText(value->Number());
        } else if (value->GetKind() == SceneNode::Kind::Bool) {
            out += value->Bool() ? "true" : "false";
        } else {
            report(at, "the value \"" + name + "\" is " + value->Describe() +
                           ": only a text, number or boolean " + "can stand inside a text");
            ok = false;
        }
        i = close + 1;
    }
    return ok;
}

void SceneValues::SubstituteIn(EditableValue& node, const Report& report) {
    switch (node.GetKind()) {
        case SceneNode::Kind::String: {
            if (node.String().find("${") == std::string::npos) return;
            std::string text;
            const EditableValue* whole = nullptr;
            // After a problem the text stays as written.
            if (!Expand(node.String(), node, report, text, whole)) return;
            // Charged before copying, because values that each use another twice double in size at
            // every level. Text put inside a longer text is not charged.
            if (whole && !_budget.Take(*whole)) {
                report(node, "the scene's values and copies make more than " +
                                 std::to_string(CopyBudget::MaxValues) +
                                 " values: a value or template is used too often");
                return;
            }
            if (whole) {
                // The value's contents in the place of the text; the place stays the text's, where
                // the value is used.
                const SceneNode* use = node.Source();
                node.Assign(EditableValue::CopyOf(*whole));
                node.SetSource(use);
            } else {
                node.SetText(std::move(text));
            }
            return;
        }
        case SceneNode::Kind::Array:
            for (std::size_t i = 0; i < node.Size(); ++i) SubstituteIn(node.ItemNode(i), report);
            return;
        case SceneNode::Kind::Object:
            // Walks a copy of the keys, so the loop does not depend on the record's own list while
            // members change. The keys themselves are not substituted.
            for (const std::string& key : std::vector<std::string>(node.Keys()))
                SubstituteIn(*node.MemberNode(key), report);
            return;
        default:
            return;
    }
}

}  // namespace SceneFile
