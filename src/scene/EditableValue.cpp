/*
 * Holds a scene value as a tree that can be changed after parsing. CopyOf builds it from any
 * SceneNode, the editing methods then replace, remove or move whole subtrees through unique_ptr,
 * and the reading methods serve the same SceneNode interface as the parsed value. Each node keeps
 * a plain pointer to its source, so the parsed tree must outlive any use of it. In an object,
 * _keys[i] names _items[i], and each edit must change both vectors together. NestingDepth,
 * CountValues and CopyBudget measure a tree without walking much further than their limit.
 */
#include "scene/EditableValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "scene/ValueError.h"

namespace SceneFile {

// Copies the whole subtree by recursion, so its stack use grows with the nesting of the value.
std::unique_ptr<EditableValue> EditableValue::CopyOf(const SceneNode& value) {
    // A copy of a copy remembers the parsed value, so that places never point into a tree that
    // is edited or dropped.
    const auto* tree = dynamic_cast<const EditableValue*>(&value);
    std::unique_ptr<EditableValue> node(
        new EditableValue(value.GetKind(), tree ? tree->_source : &value));
    switch (value.GetKind()) {
        case Kind::Null:
            break;
        case Kind::Bool:
            node->_bool = value.Bool();
            break;
        case Kind::Number:
            node->_number = value.Number();
            break;
        case Kind::String:
            node->_text = value.String();
            break;
        case Kind::Array:
            for (std::size_t i = 0; i < value.Size(); ++i)
                node->_items.push_back(CopyOf(value.At(i)));
            break;
        case Kind::Object:
            for (const std::string& key : value.Keys()) {
                node->_keys.push_back(key);
                node->_items.push_back(CopyOf(*value.Member(key)));
            }
            break;
    }
    return node;
}

// Text, Record and List store the source as given; unlike CopyOf they do not look through an
// edited node to the parsed value behind it.
std::unique_ptr<EditableValue> EditableValue::Text(std::string text, const SceneNode* source) {
    std::unique_ptr<EditableValue> node(new EditableValue(Kind::String, source));
    node->_text = std::move(text);
    return node;
}

std::unique_ptr<EditableValue> EditableValue::Record(const SceneNode* source) {
    return std::unique_ptr<EditableValue>(new EditableValue(Kind::Object, source));
}

std::unique_ptr<EditableValue> EditableValue::List(const SceneNode* source) {
    return std::unique_ptr<EditableValue>(new EditableValue(Kind::Array, source));
}

void EditableValue::Expect(Kind kind) const {
    if (_kind != kind)
        throw ValueError(std::string("expected ") + KindName(kind) + ", found " + Describe());
}

bool EditableValue::Bool() const {
    Expect(Kind::Bool);
    return _bool;
}

double EditableValue::Number() const {
    Expect(Kind::Number);
    return _number;
}

int EditableValue::Int() const {
    const double v = Number();
    // Checked before the cast, which is undefined for a double outside the range of int. 2.5 and
    // NaN fail the comparison with floor; 3000000000 and infinity pass it but fail the range,
    // while -2147483648 is accepted.
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        throw ValueError("expected a whole number, found " + Describe());
    }
    return static_cast<int>(v);
}

const std::string& EditableValue::String() const {
    Expect(Kind::String);
    return _text;
}

std::size_t EditableValue::Size() const {
    Expect(Kind::Array);
    return _items.size();
}

const SceneNode& EditableValue::At(std::size_t index) const {
    Expect(Kind::Array);
    // An index past the end throws std::out_of_range from the vector, not a ValueError.
    return *_items.at(index);
}

const std::vector<std::string>& EditableValue::Keys() const {
    Expect(Kind::Object);
    return _keys;
}

// Returns nullptr for a value that is no object instead of throwing, so callers can probe a value
// of unknown kind.
const SceneNode* EditableValue::Member(const std::string& name) const {
    if (_kind != Kind::Object) return nullptr;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == name) return _items[i].get();
    }
    return nullptr;
}

EditableValue* EditableValue::MemberNode(const std::string& name) {
    // The downcast holds because _items contains only EditableValue nodes; a null result stays
    // null.
    return const_cast<EditableValue*>(static_cast<const EditableValue*>(Member(name)));
}

// A replaced member keeps its place among the keys, and a new one goes to the end. Replacing
// destroys the old node, so pointers that MemberNode gave to it become invalid.
void EditableValue::Set(const std::string& name, std::unique_ptr<EditableValue> value) {
    Expect(Kind::Object);
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == name) {
            _items[i] = std::move(value);
            return;
        }
    }
    _keys.push_back(name);
    _items.push_back(std::move(value));
}

// Does nothing for an unknown name, or for a value that is no object, as that has no keys.
void EditableValue::Remove(const std::string& name) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == name) {
            _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(i));
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

std::unique_ptr<EditableValue> EditableValue::Take(const std::string& name) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == name) {
            // Moved out before Remove, which would otherwise destroy the node; Remove then erases
            // the key and the emptied slot.
            std::unique_ptr<EditableValue> taken = std::move(_items[i]);
            Remove(name);
            return taken;
        }
    }
    return nullptr;
}

void EditableValue::Append(std::unique_ptr<EditableValue> item) {
    Expect(Kind::Array);
    _items.push_back(std::move(item));
}

// Changes the node in place, so its parent and pointers to it stay valid, while its old children
// are destroyed. A child may replace its own parent if it is first detached with Take.
void EditableValue::Assign(std::unique_ptr<EditableValue> other) {
    _kind = other->_kind;
    _source = other->_source;
    _bool = other->_bool;
    _number = other->_number;
    _text = std::move(other->_text);
    _keys = std::move(other->_keys);
    _items = std::move(other->_items);
}

namespace {
void Quote(const std::string& text, std::string& out) {
    out += '"';
    for (char c : text) {
        // The backslash needs escaping as much as the quote does: a text ending in a backslash
        // would otherwise seem to escape the closing quote.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
}
}  // namespace

std::string EditableValue::Dump() const {
    switch (_kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return _bool ? "true" : "false";
        case Kind::Number: {
            char text[64];
            // Writes the shortest text that reads back as the same double, whatever the locale:
            // 0.1 gives 0.1 and 3.0 gives 3.
            const auto [end, error] = std::to_chars(text, text + sizeof text, _number);
            return error == std::errc() ? std::string(text, end) : std::to_string(_number);
        }
        case Kind::String: {
            std::string out;
            Quote(_text, out);
            return out;
        }
        case Kind::Array: {
            std::string out = "[";
            for (std::size_t i = 0; i < _items.size(); ++i) {
                if (i) out += ',';
                out += _items[i]->Dump();
            }
            out += ']';
            return out;
        }
        case Kind::Object: {
            std::string out = "{";
            for (std::size_t i = 0; i < _items.size(); ++i) {
                if (i) out += ',';
                Quote(_keys[i], out);
                out += ':';
                out += _items[i]->Dump();
            }
            out += '}';
            return out;
        }
    }
    return {};
}

std::string EditableValue::Describe() const { return DescribeValue(_kind, Dump()); }

// A plain value has depth 0 and each array or object adds one, so [1,[2]] has depth 2. The result
// never exceeds limit + 1 for a limit of zero or more; a result above the limit means "too deep",
// not the true depth. The limit also bounds the recursion.
int NestingDepth(const SceneNode& tree, int limit) {
    if (!tree.IsArray() && !tree.IsObject()) return 0;
    if (limit <= 0) return 1;
    int deepest = 0;
    if (tree.IsArray()) {
        for (std::size_t i = 0; i < tree.Size() && deepest < limit; ++i) {
            deepest = std::max(deepest, NestingDepth(tree.At(i), limit - 1));
        }
    } else {
        for (const std::string& key : tree.Keys()) {
            if (deepest >= limit) break;
            deepest = std::max(deepest, NestingDepth(*tree.Member(key), limit - 1));
        }
    }
    return deepest + 1;
}

// Counts the value itself and everything below it, but stops once the count passes the limit. With
// limit 2, [1,2,3] returns 3 although it holds 4 values: enough to know that it is too large.
std::size_t CountValues(const SceneNode& tree, std::size_t limit) {
    std::size_t count = 1;
    if (tree.IsArray()) {
        // The loop condition keeps count at or below limit, so the unsigned subtraction cannot
        // wrap round.
        for (std::size_t i = 0; i < tree.Size() && count <= limit; ++i)
            count += CountValues(tree.At(i), limit - count);
    } else if (tree.IsObject()) {
        for (const std::string& key : tree.Keys()) {
            if (count > limit) break;
            count += CountValues(*tree.Member(key), limit - count);
        }
    }
    return count;
}

// Takes all or nothing: with 5 left, a tree of 4 values leaves 1, a tree of 2 is then refused
// without changing the budget, and a single value still fits.
bool CopyBudget::Take(const SceneNode& tree) {
    const std::size_t values = CountValues(tree, _left);
    if (values > _left) return false;
    _left -= values;
    return true;
}

}  // namespace SceneFile
