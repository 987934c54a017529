#include "scene/JsonDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "scene/JsonTextScan.h"
#include "scene/ValueError.h"

namespace SceneFile {

namespace {

using Json = nlohmann::ordered_json;

// What every node of one document shares: the line table and where each value starts.
struct Source {
    TextLines lines;
    std::vector<std::size_t> offsets;  // document order
    std::size_t next = 0;              // the next offset to hand out while the nodes are made
};

// "~" and "/" in a member name are written "~0" and "~1" in a JSON pointer.
std::string PointerSegment(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

class JsonNode : public SceneNode {
public:
    // Made in document order, so each node takes the next offset. Recursion is bounded: the text
    // was refused before parsing when it nests deeper than MaxJsonDepth.
    JsonNode(const Json& value, Source& source, const JsonNode* parent, std::string segment)
        : _value(value), _source(source), _parent(parent), _segment(std::move(segment)) {
        _offset =
            source.next < source.offsets.size() ? source.offsets[source.next] : std::string::npos;
        ++source.next;
        if (value.is_array()) {
            std::size_t i = 0;
            for (const Json& item : value) {
                _items.push_back(
                    std::make_unique<JsonNode>(item, source, this, std::to_string(i++)));
            }
        } else if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                _keys.push_back(it.key());
                _items.push_back(
                    std::make_unique<JsonNode>(it.value(), source, this, PointerSegment(it.key())));
            }
        }
    }

    Place Where() const override {
        Place place;
        for (const JsonNode* n = this; n && n->_parent; n = n->_parent)
            place.pointer.insert(0, "/" + n->_segment);
        if (_offset != std::string::npos) {
            place.line = _source.lines.Line(_offset);
            place.column = _source.lines.Column(_offset);
        }
        return place;
    }

    Kind GetKind() const override {
        if (_value.is_null()) return Kind::Null;
        if (_value.is_boolean()) return Kind::Bool;
        if (_value.is_number()) return Kind::Number;
        if (_value.is_string()) return Kind::String;
        if (_value.is_array()) return Kind::Array;
        return Kind::Object;
    }

    bool Bool() const override {
        Expect(Kind::Bool);
        return _value.get<bool>();
    }
    double Number() const override {
        Expect(Kind::Number);
        return _value.get<double>();
    }
    int Int() const override {
        const double v = Number();
        if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
            v > std::numeric_limits<int>::max()) {
            throw ValueError("expected a whole number, found " + Describe());
        }
        return static_cast<int>(v);
    }
    const std::string& String() const override {
        Expect(Kind::String);
        return _value.get_ref<const std::string&>();
    }
    std::size_t Size() const override {
        Expect(Kind::Array);
        return _items.size();
    }
    const SceneNode& At(std::size_t index) const override {
        Expect(Kind::Array);
        return *_items.at(index);
    }
    const std::vector<std::string>& Keys() const override {
        Expect(Kind::Object);
        return _keys;
    }
    const SceneNode* Member(const std::string& name) const override {
        if (!_value.is_object()) return nullptr;
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (_keys[i] == name) return _items[i].get();
        }
        return nullptr;
    }
    std::string Describe() const override { return DescribeValue(GetKind(), _value.dump()); }

private:
    void Expect(Kind kind) const {
        if (GetKind() != kind)
            throw ValueError(std::string("expected ") + KindName(kind) + ", found " + Describe());
    }

    const Json& _value;
    const Source& _source;
    const JsonNode* _parent;
    std::string _segment;  // this value's part of the JSON pointer
    std::size_t _offset = std::string::npos;
    std::vector<std::string> _keys;
    std::vector<std::unique_ptr<JsonNode>> _items;
};

// Owns the parsed document and its source beside the view of its root.
class JsonRoot : public JsonNode {
public:
    JsonRoot(std::unique_ptr<Json> document, std::unique_ptr<Source> source)
        : JsonNode(*document, *source, nullptr, ""),
          _document(std::move(document)),
          _ownedSource(std::move(source)) {}

private:
    std::unique_ptr<Json> _document;
    std::unique_ptr<Source> _ownedSource;
};

// Builds the document as the library's own parser does, and notes the first member name that a
// record repeats (as read, so "a" and "\u0061" are the same name). Each record's names are looked
// up in a set of their own: a record of thousands of members, or a list of thousands of records,
// costs in step with its size.
class DomWatchingKeys {
public:
    explicit DomWatchingKeys(Json& document) : _dom(document, true) {}

    const std::string& Duplicate() const { return _duplicate; }

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const std::string& written) {
        return _dom.number_float(value, written);
    }
    bool string(std::string& value) { return _dom.string(value); }
    bool binary(Json::binary_t& value) { return _dom.binary(value); }
    bool start_object(std::size_t size) {
        _open.emplace_back();
        return _dom.start_object(size);
    }
    bool key(std::string& name) {
        if (!_open.back().insert(name).second && _duplicate.empty()) _duplicate = name;
        return _dom.key(name);
    }
    bool end_object() {
        _open.pop_back();
        return _dom.end_object();
    }
    bool start_array(std::size_t size) { return _dom.start_array(size); }
    bool end_array() { return _dom.end_array(); }
    // Throws the parser's own exception (a syntax error, a number too large).
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return _dom.parse_error(position, token, error);
    }

private:
    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::vector<std::unordered_set<std::string>> _open;
    std::string _duplicate;
};

}  // namespace

std::unique_ptr<SceneNode> ParseJson(const std::string& text) {
    TextLines lines(text);
    auto errorAt = [&lines](const std::string& message, std::size_t offset) {
        if (offset == std::string::npos) return JsonTextError(message, 0, 0);
        return JsonTextError(message, lines.Line(offset), lines.Column(offset));
    };
    if (const std::size_t deep = FirstTooDeep(text, MaxJsonDepth); deep != std::string::npos) {
        throw errorAt("lists and records nest deeper than " + std::to_string(MaxJsonDepth) +
                          " levels here; flatten the scene (templates and references help)",
                      deep);
    }
    auto document = std::make_unique<Json>();
    // The JSON library keeps one of two members of the same name; a scene file with both is a
    // mistake the author should hear of.
    DomWatchingKeys reader(*document);
    try {
        Json::sax_parse(text, &reader);
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers too large for any type ("number overflow parsing ...").
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without its tag
        // and without the parser's own place, which counts differently: the line says it once.
        if (const auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        if (what.starts_with("parse error")) {
            if (const auto at = what.find(": "); at != std::string::npos)
                what = what.substr(at + 2);
        }
        // What it read last shows line breaks as "<U+000A>" and runs back over earlier tokens.
        const bool badToken = what.find("; last read: '") != std::string::npos;
        if (const auto at = what.find("; last read: '"); at != std::string::npos) {
            const auto expected = what.find("'; expected", at);
            what.erase(at, expected == std::string::npos ? std::string::npos : expected + 1 - at);
        }
        std::size_t offset = std::string::npos;
        if (const auto* parse = dynamic_cast<const Json::parse_error*>(&e);
            parse && parse->byte > 0) {
            const SyntaxErrorKind kind = what.find("unexpected end of input") != std::string::npos
                                             ? SyntaxErrorKind::EndOfInput
                                         : badToken ? SyntaxErrorKind::BadToken
                                                    : SyntaxErrorKind::UnexpectedToken;
            offset = SyntaxErrorAt(text, parse->byte - 1, kind);
        }
        throw errorAt("not valid JSON: " + what, offset);
    }
    ValuePlaces places = ScanValues(text);
    if (const std::string& duplicate = reader.Duplicate(); !duplicate.empty()) {
        // The parser keeps one of the two; where the second stands is the scan's to say (unless
        // the two are written differently, "a" and "\u0061").
        throw errorAt("member \"" + duplicate + "\" appears twice in one record",
                      places.repeatedKey);
    }
    auto source = std::make_unique<Source>(Source{std::move(lines), std::move(places.values), 0});
    return std::make_unique<JsonRoot>(std::move(document), std::move(source));
}

}  // namespace SceneFile
