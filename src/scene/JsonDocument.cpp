#include "scene/JsonDocument.h"

#include <cmath>
#include <limits>
#include <vector>
#include <nlohmann/json.hpp>

#include "scene/ValueError.h"

namespace SceneFile {

namespace {

using Json = nlohmann::ordered_json;

class JsonNode : public SceneNode {
public:
    explicit JsonNode(const Json& value) : _value(value) {
        if (value.is_array()) {
            for (const Json& item : value) _items.push_back(std::make_unique<JsonNode>(item));
        } else if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                _keys.push_back(it.key());
                _items.push_back(std::make_unique<JsonNode>(it.value()));
            }
        }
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
        if (v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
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
    std::string Describe() const override {
        std::string text = _value.dump();
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        switch (GetKind()) {
            case Kind::Null: return "null";
            case Kind::Array: return "a list " + text;
            case Kind::Object: return "a record " + text;
            default: return std::string(KindName(GetKind())) + " " + text;
        }
    }

private:
    void Expect(Kind kind) const {
        if (GetKind() != kind) throw ValueError(std::string("expected ") + KindName(kind) + ", found " + Describe());
    }

    const Json& _value;
    std::vector<std::string> _keys;
    std::vector<std::unique_ptr<JsonNode>> _items;
};

// Owns the parsed document beside the view of its root.
class JsonRoot : public JsonNode {
public:
    explicit JsonRoot(std::unique_ptr<Json> document) : JsonNode(*document), _document(std::move(document)) {}

private:
    std::unique_ptr<Json> _document;
};

}  // namespace

std::unique_ptr<SceneNode> ParseJson(const std::string& text) {
    auto document = std::make_unique<Json>();
    // The JSON library keeps one of two members of the same name; a scene file with both is a
    // mistake the author should hear of.
    std::vector<std::vector<std::string>> open;
    std::string duplicate;
    auto watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) open.emplace_back();
        if (event == Json::parse_event_t::object_end && !open.empty()) open.pop_back();
        if (event == Json::parse_event_t::key && !open.empty()) {
            const std::string key = parsed.get<std::string>();
            for (const std::string& k : open.back()) {
                if (k == key && duplicate.empty()) duplicate = key;
            }
            open.back().push_back(key);
        }
        return true;
    };
    try {
        *document = Json::parse(text, watchKeys);
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers too large for any type ("number overflow parsing ...").
        std::string what = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without its tag.
        if (const auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        throw ValueError("not valid JSON: " + what);
    }
    if (!duplicate.empty()) throw ValueError("member \"" + duplicate + "\" appears twice in one record");
    return std::make_unique<JsonRoot>(std::move(document));
}

}  // namespace SceneFile
