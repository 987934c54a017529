/*
 * Pulls chosen string members out of a JSON object without building a tree. ReadStringFields
 * checks the size, then lets the parser drive RecordSax, whose callbacks fill the record as tokens
 * arrive. A key at the top level arms _wanted and the value after it disarms it, either by storing
 * a string or by noting that it was none. A callback that returns false ends the parse, and
 * ReadStringFields turns that into a JsonReadError.
 */
#include "platform/posix/JsonRecordReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace Platform {
namespace {

using Json = nlohmann::json;

// Keeps the wanted string members of the top-level object, notes the wanted ones that hold
// anything else, and stops at the first thing that breaks the contract, remembering why.
class RecordSax : public nlohmann::json_sax<Json> {
public:
    RecordSax(const std::vector<std::string>& names, std::size_t maxDepth)
        : _names(names), _maxDepth(maxDepth) {}

    IJsonRecordReader::Record record;
    std::string problem;

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("a boolean"); }
    bool number_integer(number_integer_t) override { return Scalar("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Scalar("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a number"); }
    bool binary(binary_t&) override { return Scalar("binary data"); }

    bool string(string_t& value) override {
        if (_depth == 0) return Fail("the document is a string, not an object");
        // A repeated name overwrites its earlier string, unless it once held something else: then
        // it stays noted and later strings are ignored.
        if (_wanted && !IsNoted(*_wanted)) record.fields[*_wanted] = value;
        _wanted.reset();
        return true;
    }

    bool start_object(std::size_t) override { return Open("an object", true); }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override { return Open("an array", false); }
    bool end_array() override {
        --_depth;
        return true;
    }

    bool key(string_t& name) override {
        _wanted.reset();
        // Depth 1 is inside the record itself, so a key of the same name in a nested object is not
        // picked up.
        if (_depth == 1 && std::find(_names.begin(), _names.end(), name) != _names.end())
            _wanted = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        problem = "not JSON at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    // Elements of a nested array also arrive here; Open has cleared _wanted by then, so they note
    // nothing.
    bool Scalar(const char* what) {
        if (_depth == 0) return Fail(std::string("the document is ") + what + ", not an object");
        NoteNotString();
        return true;
    }

    bool Open(const char* what, bool isObject) {
        if (_depth == 0 && !isObject)
            return Fail(std::string("the document is ") + what + ", not an object");
        // The value of a wanted member: noted, and its content skipped (its keys are not the
        // record's).
        NoteNotString();
        // With a limit of 64 the 64th nested level passes and the 65th stops the parse.
        if (++_depth > _maxDepth)
            return Fail("nested deeper than " + std::to_string(_maxDepth) + " levels");
        return true;
    }

    // A wanted member that holds no string, also when the same name held one earlier.
    void NoteNotString() {
        if (!_wanted) return;
        // For {"a":"x","a":1} the stored "x" is taken out again and "a" is listed once in
        // notStrings, so a name is never in both.
        record.fields.erase(*_wanted);
        if (!IsNoted(*_wanted)) record.notStrings.push_back(*_wanted);
        _wanted.reset();
    }

    bool IsNoted(const std::string& name) const {
        return std::find(record.notStrings.begin(), record.notStrings.end(), name) !=
               record.notStrings.end();
    }

    // The false goes back through the callback to the parser, which stops there.
    bool Fail(std::string why) {
        problem = std::move(why);
        return false;
    }

    // Held by reference, so the caller's list must outlive this object; ReadStringFields keeps
    // both within one call.
    const std::vector<std::string>& _names;
    const std::size_t _maxDepth;
    std::size_t _depth = 0;
    std::optional<std::string> _wanted;
};

}  // namespace

IJsonRecordReader::Record JsonRecordReader::ReadStringFields(
    std::string_view json, const std::vector<std::string>& names) const {
    if (json.size() > _limits.maxBytes) {
        throw JsonReadError("JSON record of " + std::to_string(json.size()) +
                            " bytes is over the limit of " + std::to_string(_limits.maxBytes));
    }
    RecordSax sax(names, _limits.maxDepth);
    // Strict: one value and nothing after it but white space.
    if (!Json::sax_parse(json.begin(), json.end(), &sax, nlohmann::detail::input_format_t::json,
                         true)) {
        throw JsonReadError("cannot read JSON record: " +
                            (sax.problem.empty() ? "malformed" : sax.problem));
    }
    // Returning a member of a local would copy it, hence the explicit move.
    return std::move(sax.record);
}

}  // namespace Platform
