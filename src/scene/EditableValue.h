#pragma once
// A scene value tree that can be edited: a deep copy of parsed values, changed before the loader
// reads it (substituted values, template copies, the texts of the strings files). Each node
// remembers the parsed value it was made from, so that a problem found in it later still names
// that value's place in its file; a node made from nothing has no place.
#include <memory>
#include <string>
#include <vector>

#include "scene/SceneNode.h"

namespace SceneFile {

class EditableValue : public SceneNode {
public:
    // A deep copy of `value`; every node keeps its source value for Where() (the parsed value, also
    // when `value` is itself a tree node), which must outlive the copy.
    static std::unique_ptr<EditableValue> CopyOf(const SceneNode& value);
    static std::unique_ptr<EditableValue> Text(std::string text, const SceneNode* source = nullptr);
    static std::unique_ptr<EditableValue> Record(const SceneNode* source = nullptr);
    static std::unique_ptr<EditableValue> List(const SceneNode* source = nullptr);

    // SceneNode.
    Kind GetKind() const override { return _kind; }
    bool Bool() const override;
    double Number() const override;
    int Int() const override;
    const std::string& String() const override;
    std::size_t Size() const override;
    const SceneNode& At(std::size_t index) const override;
    const std::vector<std::string>& Keys() const override;
    const SceneNode* Member(const std::string& name) const override;
    std::string Describe() const override;
    Place Where() const override { return _source ? _source->Where() : Place{}; }

    // Editing. Members keep their place when replaced; new ones go last.
    EditableValue* MemberNode(const std::string& name);
    EditableValue& ItemNode(std::size_t index) { return *_items.at(index); }
    void Set(const std::string& name, std::unique_ptr<EditableValue> value);
    void Remove(const std::string& name);
    // Removes a member and hands it over; nullptr when there is none.
    std::unique_ptr<EditableValue> Take(const std::string& name);
    void Append(std::unique_ptr<EditableValue> item);
    // Takes the place of this node's value (kind, contents and source) with `other`'s.
    void Assign(std::unique_ptr<EditableValue> other);
    void SetText(std::string text) { _text = std::move(text); }
    const SceneNode* Source() const { return _source; }
    void SetSource(const SceneNode* source) { _source = source; }

    // The value as compact JSON text (for messages and tests).
    std::string Dump() const;

private:
    explicit EditableValue(Kind kind, const SceneNode* source) : _kind(kind), _source(source) {}
    void Expect(Kind kind) const;

    Kind _kind;
    const SceneNode* _source;
    bool _bool = false;
    double _number = 0;
    std::string _text;
    std::vector<std::string> _keys;  // records: member names, beside _items
    std::vector<std::unique_ptr<EditableValue>> _items;
};

// How many values a scene's copies and substitutions may make: a file that copies copies of
// itself could otherwise grow without bound (each level doubling the last).
class CopyBudget {
public:
    static constexpr std::size_t MaxValues = 500'000;

    // Takes room for the values of `tree`; false, taking nothing, when there is not enough.
    bool Take(const SceneNode& tree);

private:
    std::size_t _left = MaxValues;
};

// How deep lists and records nest in a tree (a plain value: 0), counted up to `limit` + 1.
int NestingDepth(const SceneNode& tree, int limit);

// The number of values in a tree (the value itself and every one below it), counted up to `limit`.
std::size_t CountValues(const SceneNode& tree, std::size_t limit);

}  // namespace SceneFile
