#pragma once
// A read-only view of one value of a scene file (null, boolean, number, text, list or record),
// so that field readers never see the JSON library. Members of a record keep the order in which
// the file lists them.
//
// Accessors of the wrong kind throw SceneFile::ValueError with a message that says what was
// expected and what was found; a field reader lets that error go up to the loader, which adds the
// file, object path and field.
#include <cstddef>
#include <string>
#include <vector>

namespace SceneFile {

class SceneNode {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    virtual ~SceneNode() = default;

    virtual Kind GetKind() const = 0;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsNumber() const { return GetKind() == Kind::Number; }

    virtual bool Bool() const = 0;
    virtual double Number() const = 0;
    // A whole number that fits an int; 2.5 or 1e12 are errors.
    virtual int Int() const = 0;
    virtual const std::string& String() const = 0;

    // Lists.
    virtual std::size_t Size() const = 0;
    virtual const SceneNode& At(std::size_t index) const = 0;

    // Records: the member names in file order, and a member by name (nullptr when absent).
    virtual const std::vector<std::string>& Keys() const = 0;
    virtual const SceneNode* Member(const std::string& name) const = 0;

    // "a list", "the number 3", "the text \"x\"": what this value is, for messages.
    virtual std::string Describe() const = 0;

    // Where the value sits in its file: a JSON pointer ("/objects/0/name") and the line and
    // column (from 1) of its first character; line 0 when the value has no place in a file.
    struct Place {
        std::string pointer;
        int line = 0;
        int column = 0;
    };
    virtual Place Where() const { return {}; }
};

const char* KindName(SceneNode::Kind kind);
// What a value of that kind whose JSON text is `dump` is, for messages (SceneNode::Describe): its
// kind and its text, cut to 40 characters.
std::string DescribeValue(SceneNode::Kind kind, std::string dump);

}  // namespace SceneFile
