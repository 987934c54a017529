/*
 * Builds a draft-07 JSON Schema for scene files from the registry of component types, and lists
 * the fields whose kind it cannot express. The text that describes a field's kind is the input:
 * KindBase parses it into a schema, and the writer stores that once per kind as a shared
 * definition which the fields refer to. Those definitions pile up while the component types are
 * written, so they are copied into the output after them. Both entry points use a fresh writer,
 * which keeps one call's definitions out of the next.
 */
#include "app/tools/SceneSchema.h"

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "language/records/LanguageId.h"

namespace SceneFile {

namespace {

using Schema = nlohmann::ordered_json;

// Does not check that the definition exists: each name passed here must be one that Write puts
// under "definitions", or the reference leads nowhere.
Schema Ref(const std::string& definition) {
    Schema ref = Schema::object();
    ref["$ref"] = "#/definitions/" + definition;
    return ref;
}

Schema OfType(const char* type) {
    Schema schema = Schema::object();
    schema["type"] = type;
    return schema;
}

// A path or a name, or null for none.
Schema TextOrNull() {
    Schema schema = Schema::object();
    schema["type"] = std::vector<std::string>{"string", "null"};
    return schema;
}

// A value passes when at least one alternative takes it; matching several is no error.
Schema AnyOf(std::vector<Schema> alternatives) {
    Schema schema = Schema::object();
    schema["anyOf"] = std::move(alternatives);
    return schema;
}

// A schema that also takes a whole "${name}", which the loader replaces by a value of the file
// of any kind before it reads the field. An if/then/else rather than an "anyOf", so that a
// validator (and an editor) reports what is wrong inside the value at its own place instead of
// one "matches none" at the top.
Schema OrValue(Schema schema) {
    // A boolean schema has no members to wrap, and `true` takes a "${name}" already.
    if (schema.is_boolean()) return schema;
    Schema wrapped = Schema::object();
    // For a number, "${size}" matches the "value" pattern and is accepted by `then`, while "big"
    // fails the `if` and is judged as a number by `else`.
    wrapped["if"] = Ref("value");
    wrapped["then"] = true;
    wrapped["else"] = std::move(schema);
    return wrapped;
}

// Each item may be a "${name}", but the list itself may not: a caller that wants that wraps the
// result in OrValue.
Schema ListOf(Schema item) {
    Schema schema = OfType("array");
    schema["items"] = OrValue(std::move(item));
    return schema;
}

// Both bounds are inclusive: Numbers(2, 2) takes [1080, 1920] and rejects [1080].
Schema Numbers(int least, int most) {
    Schema schema = OfType("array");
    schema["minItems"] = least;
    schema["maxItems"] = most;
    schema["items"] = OrValue(OfType("number"));
    return schema;
}

// A record of exactly these members (each optional here, since the loader names a missing one
// better), every one of them a schema of its own.
Schema Record(const std::vector<std::pair<std::string, Schema>>& members,
              const std::vector<std::string>& required = {}) {
    Schema schema = OfType("object");
    // This is what makes a validator report a misspelled member, so a member the loader learns to
    // read has to be listed as well.
    schema["additionalProperties"] = false;
    schema["properties"] = Schema::object();
    for (const auto& [name, member] : members) schema["properties"][name] = member;
    if (!required.empty()) schema["required"] = required;
    return schema;
}

// Strips spaces and double quotes, in any mix, from the two ends only. A text made of nothing else
// comes back empty.
std::string Trim(std::string text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '"')) text.erase(0, 1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '"')) text.pop_back();
    return text;
}

// "A, B or C" and "A, B, C" as their names.
std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    std::string rest = list;
    for (;;) {
        // Cuts at whichever separator comes first. "A, B or C" is cut at the comma (A, skip 2),
        // then "B or C" at the " or " (B, skip 4), and "C" has no separator left.
        std::size_t cut = rest.find(", ");
        std::size_t skip = 2;
        const std::size_t orCut = rest.find(" or ");
        if (orCut != std::string::npos && (cut == std::string::npos || orCut < cut)) {
            cut = orCut;
            skip = 4;
        }
        // With no separator left `cut` is npos, so substr takes the whole rest as the last name.
        // An empty list therefore gives one empty name, not none.
        names.push_back(Trim(rest.substr(0, cut)));
        if (cut == std::string::npos) break;
        rest = rest.substr(cut + skip);
    }
    return names;
}

// An enumeration: by name or by number.
Schema Enumeration(const std::string& list) {
    Schema byName = Schema::object();
    byName["enum"] = Names(list);
    // The integer is not checked against the number of names: any whole number passes.
    return AnyOf({std::move(byName), OfType("integer")});
}

// The members a kind's "{a, b, c}" names; the kind of each is the loader's to judge.
Schema NamedRecord(const std::string& inside) {
    // `true` accepts any value, so only the member names are checked: "{text, image}" rejects a
    // third member but not a wrong type.
    std::vector<std::pair<std::string, Schema>> members;
    for (const std::string& name : Names(inside)) members.emplace_back(name, true);
    return Record(members);
}

// The schema of a kind of value as the reference names it (FieldDescription.h and the areas'
// FieldKind specializations); nullopt for a kind it does not know.
std::optional<Schema> KindBase(const std::string& kind) {
    // Tries the forms in a fixed order, and the order matters. The " or null" ending is taken off
    // first, so "list of number or null" means null or a list of numbers, not a list whose items
    // may be null.
    if (kind.ends_with(" or null")) {
        // 8 is the length of " or null": "number or null" recurses with "number".
        std::optional<Schema> inner = KindBase(kind.substr(0, kind.size() - 8));
        if (!inner) return std::nullopt;
        return AnyOf({OfType("null"), std::move(*inner)});
    }
    // Has to stand before the general "list of " test, which would look for a kind named "calls",
    // find none and give up.
    if (kind.starts_with("list of calls")) return Ref("calls");
    if (kind.starts_with("list of ")) {
        // Recursion makes lists of lists work, and an item kind that is not known makes the whole
        // list unknown.
        std::optional<Schema> item = KindBase(kind.substr(8));
        if (!item) return std::nullopt;
        return ListOf(std::move(*item));
    }
    // Built on the first call and shared by later ones. Keys match the whole kind text exactly,
    // and the names passed to Ref here must stay in step with the definitions made in Write.
    static const std::map<std::string, Schema> plain = {
        {"boolean", OfType("boolean")},
        {"whole number", OfType("integer")},
        {"number", OfType("number")},
        {"text", OfType("string")},
        {"[x, y]", Numbers(2, 2)},
        {"[x, y, z]", Numbers(3, 3)},
        {"colour", Ref("colour")},
        {"image", TextOrNull()},
        {"sound", OfType("string")},
        {"curve", AnyOf({OfType("string"), Ref("curveKeys")})},
        {"localized texts", AnyOf({OfType("string"), Ref("localizedTexts")})},
        {"localized images", Ref("localizedImages")},
        {"object", TextOrNull()},
        {"object (its rect)", TextOrNull()},
    };
    if (auto it = plain.find(kind); it != plain.end()) return it->second;
    // "component Button", "component: a page (...)": a path, or "path:Type".
    if (kind.starts_with("component")) return TextOrNull();
    if (kind.starts_with("one of ")) return Enumeration(kind.substr(7));
    // Stands before the colon test because "option: a text, or {text, image}" has a ": " too and
    // would become an enumeration.
    const std::size_t brace = kind.find('{');
    if (brace != std::string::npos && kind.back() == '}') {
        // Takes what lies between the first brace and the closing one. In the 32 characters of
        // "option: a text, or {text, image}" the brace is at 19, so 32 - 19 - 2 = 11 characters
        // remain: "text, image".
        Schema record = NamedRecord(kind.substr(brace + 1, kind.size() - brace - 2));
        // "option: a text, or {text, image}"
        if (kind.find("a text, or {") != std::string::npos)
            return AnyOf({OfType("string"), std::move(record)});
        return record;
    }
    // "load result: Success, DiskIsFull ... or Abort"
    if (const std::size_t colon = kind.find(": "); colon != std::string::npos)
        return Enumeration(kind.substr(colon + 2));
    // Not an error here: Field then describes the field without restricting it, and Unknown lists
    // it.
    return std::nullopt;
}

// A definition's name for a kind: its words in lower case, joined by "-".
std::string Slug(const std::string& kind) {
    // The prefix keeps these names apart from the fixed definitions. Without it the kind "colour"
    // would take the name "colour" and replace the definition it refers to.
    std::string slug = "kind";
    bool gap = true;
    for (char c : kind) {
        // The cast is needed because isalnum and tolower are undefined for negative values, which
        // a plain char may hold for bytes outside ASCII.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap) slug += '-';
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            gap = false;
        } else {
            gap = true;
        }
    }
    return slug;
}

// Puts the rect and object types in front of the listed component types. CallSchema recognizes the
// object type by its address, so these must stay pointers to the registry's own entries, not
// copies.
std::vector<const ComponentType*> AllTypes(const TypeRegistry& types) {
    std::vector<const ComponentType*> all{&types.RectType(), &types.ObjectType()};
    for (const ComponentType* t : types.Types()) all.push_back(t);
    return all;
}

// A field without a kind function gives an empty text, for which KindBase has no schema.
std::string KindOf(const FieldEntry& field, const TypeRegistry& types) {
    return field.kind ? field.Kind([&types](std::type_index t) { return types.NameOf(t); })
                      : std::string();
}

// Good for one Write: that call moves the collected definitions out, while _slugOfKind still
// remembers the kinds as stored. The registry is held by reference and must outlive the writer.
class SchemaWriter {
public:
    explicit SchemaWriter(const TypeRegistry& types) : _types(types) {}

    std::string Write() {
        Schema root = Schema::object();
        root["$schema"] = "http://json-schema.org/draft-07/schema#";
        root["title"] = "scene file of addon-app";
        root["description"] =
            "The object tree, components, wiring, templates and asset table of an add-on app "
            "(docs/scene-format.md; the component types are in docs/components.md).";
        root["type"] = "object";
        root["additionalProperties"] = false;
        // ordered_json keeps members in a vector, so a key added to `root` may move the earlier
        // ones and leave `top` dangling. Everything under "properties" is therefore filled in
        // before "definitions" is added.
        Schema& top = root["properties"] = Schema::object();
        // Listed because unlisted members are refused: without it a scene file that names its
        // schema for the editor would be invalid.
        top["$schema"] = Described(OfType("string"), "the JSON Schema that editors check it with");
        top["canvas"] = Described(OrValue(Numbers(2, 2)),
                                  "the canvas size in canvas units (default [1080, 1920])");
        top["values"] =
            Described(OfType("object"), "values written once and used as \"${name}\" in any text");
        Schema strings = OfType("object");
        // Takes only the first alternative, the names, since a JSON key is always a string and
        // never an integer. This relies on Languages putting the names first.
        strings["propertyNames"] = Languages()["anyOf"][0];
        strings["additionalProperties"] = OfType("string");
        top["strings"] = Described(
            std::move(strings), "a strings file (its path in the scene folder) for each language");
        top["assets"] = OrValue(Ref("assets"));
        top["templates"] =
            Described(OrValue(ListOf(Ref("object"))), "objects held aside for copying");
        top["objects"] =
            Described(OrValue(ListOf(Ref("object"))), "the children of the scene's root");

        Schema& defs = root["definitions"] = Schema::object();
        Schema value = OfType("string");
        // Anchored at both ends so that only a whole "${title}" matches; "Hi ${title}" does not
        // and is judged as ordinary text. An empty name, "${}", matches too.
        value["pattern"] = "^\\$\\{[^}]*\\}$";
        value["description"] = "a value of the file's \"values\" by name, of any kind";
        defs["value"] = std::move(value);
        defs["object"] = ObjectSchema();
        defs["rect"] = FieldsOf(_types.RectType(), false);
        defs["component"] = ComponentSchema();
        for (const ComponentType* type : _types.Types())
            defs["component." + type->name] = FieldsOf(*type, true);
        defs["assets"] = AssetsSchema();
        defs["calls"] = ListOf(Ref("call"));
        defs["call"] = CallSchema();
        defs["colour"] = ColourSchema();
        defs["curveKeys"] = CurveKeysSchema();
        defs["localizedTexts"] = LocalizedList("the text in that language");
        defs["localizedImages"] = LocalizedList("the name of an image asset");
        defs["language"] = Languages();
        // Must follow the FieldsOf calls above, which fill _kinds as they go. Copied earlier, the
        // definitions would be incomplete and references to the later kinds would lead nowhere.
        for (auto& [slug, schema] : _kinds) defs[slug] = std::move(schema);
        return root.dump(2) + "\n";
    }

    // Kinds the registry declares that KindBase does not know.
    std::vector<std::string> Unknown() {
        // Uses KindBase alone and leaves the collected definitions untouched. A field `speed` of a
        // type Mover with the kind "angle" would be listed as "Mover.speed: angle".
        std::vector<std::string> unknown;
        for (const ComponentType* type : AllTypes(_types)) {
            for (const FieldEntry& field : type->fields) {
                const std::string kind = KindOf(field, _types);
                if (!KindBase(kind)) unknown.push_back(type->name + "." + field.name + ": " + kind);
            }
        }
        return unknown;
    }

private:
    static Schema Described(Schema schema, const std::string& description) {
        // A JSON boolean cannot hold a description, so `true` becomes {}, which accepts everything
        // as well. Callers must not pass `false`, whose meaning would be lost.
        if (schema.is_boolean()) schema = Schema::object();
        schema["description"] = description;
        return schema;
    }

    // A field's schema: its kind's definition (shared by the fields of that kind), its meaning
    // and the value of a new component.
    Schema Field(const FieldEntry& field) {
        const std::string kind = KindOf(field, _types);
        std::optional<Schema> base = KindBase(kind);
        Schema schema = Schema::object();
        if (base) {
            std::string slug = Slug(kind);
            // Keyed by the exact kind text: the first field of a kind stores its definition, and
            // later ones find the entry and reuse its name.
            auto [it, added] = _slugOfKind.emplace(kind, slug);
            if (added) {
                while (_kinds.count(slug)) slug += "-";
                // Different kinds can share a slug: "[x, y]" and "{x, y}" both give "kind-x-y".
                // The second is stored as "kind-x-y-", and the changed name is remembered for
                // later fields.
                it->second = slug;
                _kinds[slug] = std::move(*base);
            }
            // The wrapping also matters for what is added below: draft-07 ignores members next to
            // a "$ref", and here the reference sits inside `else`, so the description and default
            // still count.
            schema = OrValue(Ref(it->second));
        }
        schema["description"] = field.meaning + " (" + kind + ")";
        if (const std::string start = field.StartValue(); !start.empty()) {
            // Parses without throwing. "0.5" becomes the number 0.5, while a text that is not JSON
            // comes back discarded and the field gets no default.
            const Schema parsed = Schema::parse(start, nullptr, false);
            if (!parsed.is_discarded()) schema["default"] = parsed;
        }
        return schema;
    }

    Schema FieldsOf(const ComponentType& type, bool component) {
        Schema schema = OfType("object");
        schema["description"] = type.meaning;
        schema["additionalProperties"] = false;
        Schema& properties = schema["properties"] = Schema::object();
        // Since other members are refused, a component's "type" has to be declared here or every
        // component would fail its own definition. The rect has no such member.
        if (component) properties["type"] = Schema{{"const", type.name}};
        for (const FieldEntry& field : type.fields) properties[field.name] = Field(field);
        return schema;
    }

    Schema ObjectSchema() const {
        Schema name = OfType("string");
        // An "@" is refused only as the first character, where copyOf uses it to mark a template:
        // "a@b" is a valid name, "@Card" is not.
        name["pattern"] = "^[^@/:][^/:]*$";
        Schema copyOf = OfType("string");
        copyOf["pattern"] = "^@";
        Schema schema = Record({
            {"name", Described(OrValue(std::move(name)),
                               "not empty, no \"/\" or \":\", unique among its siblings")},
            {"copyOf", Described(OrValue(std::move(copyOf)),
                                 "\"@Template\": a copy of that template with these members "
                                 "laid over it")},
            {"active", Described(OrValue(OfType("boolean")), "shown (default true)")},
            {"rect", Described(OrValue(Ref("rect")), "the rectangle transform")},
            {"components", Described(OrValue(ListOf(Ref("component"))),
                                     "each a record of \"type\" and that type's fields")},
            {"children", Described(OrValue(ListOf(Ref("object"))), "drawn above it, in order")},
        });
        // At least one of the two must be present, and both may be. A "required" list on the
        // record would demand both.
        schema["anyOf"] = Schema::array();
        for (const char* needed : {"name", "copyOf"})
            schema["anyOf"].push_back(Schema{{"required", std::vector<std::string>{needed}}});
        return schema;
    }

    // "type" picks the component's fields.
    Schema ComponentSchema() const {
        // Does not forbid other members: only "type" is declared at this level, so that would
        // reject all the fields. The definition picked by type does the forbidding.
        Schema schema = OfType("object");
        schema["required"] = std::vector<std::string>{"type"};
        Schema names = Schema::object();
        std::vector<std::string> known;
        for (const ComponentType* type : _types.Types()) known.push_back(type->name);
        names["enum"] = known;
        schema["properties"] = Schema::object();
        schema["properties"]["type"] = Described(OrValue(std::move(names)), "the component type");
        Schema& picks = schema["allOf"] = Schema::array();
        // One rule per type, where a rule whose `if` fails passes. Only the matching type's fields
        // are checked, and errors point at the field. A "type" given as "${name}" matches no rule,
        // so its fields go unchecked.
        for (const ComponentType* type : _types.Types()) {
            Schema pick = Schema::object();
            pick["if"] = Schema::object();
            pick["if"]["properties"]["type"] = Schema{{"const", type->name}};
            // "properties" says nothing about an absent member, so without this a component
            // lacking "type" would satisfy every `if` and be checked against all the types at
            // once.
            pick["if"]["required"] = std::vector<std::string>{"type"};
            pick["then"] = Ref("component." + type->name);
            picks.push_back(std::move(pick));
        }
        return schema;
    }

    Schema CallSchema() const {
        std::vector<std::string> calls;
        for (const ComponentType* type : AllTypes(_types)) {
            // The set keeps an operation that is listed more than once from appearing twice in the
            // enumeration.
            std::set<std::string> names;
            for (const auto& [name, op] : type->operations) names.insert(name);
            for (const std::string& name : names) calls.push_back(type->name + "." + name);
            // The object type's operations may also be written without the type: Hide on a type
            // named Object would be accepted as "Object.Hide" and as "Hide".
            if (type == &_types.ObjectType())
                for (const std::string& name : names) calls.push_back(name);
        }
        Schema call = Schema::object();
        call["enum"] = calls;
        return Record({{"object", Described(OrValue(OfType("string")), "the object's path")},
                       {"call", Described(OrValue(std::move(call)), "\"Type.Operation\"")},
                       {"argument", Described(true, "a fixed argument")}},
                      {"object", "call"});
    }

    static Schema ColourSchema() {
        Schema text = OfType("string");
        // Takes six or eight digits only: "#ff8000" passes, the short "#f80" does not.
        text["pattern"] = "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$";
        Schema part = OfType("number");
        // Parts are fractions, so [1, 0.5, 0] passes and [255, 128, 0] does not.
        part["minimum"] = 0;
        part["maximum"] = 1;
        Schema parts = OfType("array");
        parts["minItems"] = 3;
        parts["maxItems"] = 4;
        parts["items"] = OrValue(std::move(part));
        return Described(AnyOf({std::move(text), std::move(parts)}),
                         "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b] / [r, g, b, a] in 0..1");
    }

    static Schema CurveKeysSchema() {
        Schema step = Schema::object();
        // JSON has no number for infinity, so an infinite tangent is written as one of these
        // strings.
        step["enum"] = std::vector<std::string>{"inf", "-inf"};
        const Schema tangent = OrValue(AnyOf({OfType("number"), std::move(step)}));
        return ListOf(Record({{"time", OrValue(OfType("number"))},
                              {"value", OrValue(OfType("number"))},
                              {"inTangent", tangent},
                              {"outTangent", tangent}},
                             {"time", "value"}));
    }

    // The texts and the images differ only in the description. Neither a repeated language nor an
    // image name missing from the assets is noticed here.
    static Schema LocalizedList(const std::string& item) {
        return ListOf(Record({{"language", OrValue(Ref("language"))},
                              {"item", Described(OrValue(OfType("string")), item)}},
                             {"language", "item"}));
    }

    // By name or by number.
    static Schema Languages() {
        using Language::LanguageId;
        std::vector<std::string> names;
        // Written out by hand: a language added to LanguageId must be added here too, or the
        // schema rejects its name, though its number would pass.
        for (LanguageId id : {LanguageId::English, LanguageId::French, LanguageId::German,
                              LanguageId::Indonesian, LanguageId::Polish, LanguageId::Portuguese,
                              LanguageId::Russian, LanguageId::Spanish}) {
            names.emplace_back(Language::ToString(id));
        }
        Schema byName = Schema::object();
        byName["enum"] = names;
        return AnyOf({std::move(byName), OfType("integer")});
    }

    static Schema AssetsSchema() {
        // The keys of such a table are names the author chooses, so the entry's schema goes into
        // "additionalProperties", which applies to every key: {"logo": "logo.png"} checks only the
        // path. Both the table and each entry may be a "${name}".
        const auto byName = [](Schema entry, const std::string& description) {
            Schema table = OfType("object");
            table["additionalProperties"] = OrValue(std::move(entry));
            return Described(OrValue(std::move(table)), description);
        };
        return Record({
            {"images", byName(OfType("string"), "PNG files by name, relative to assets/")},
            {"sounds", byName(OfType("string"), "WAV files by name, relative to assets/")},
            {"curves", byName(Ref("curveKeys"), "curves by name")},
            {"localized", byName(Ref("localizedTexts"), "localized texts by name")},
        });
    }

    const TypeRegistry& _types;
    // From a kind's text to the name of its definition; _kinds goes from that name to the schema.
    // Field adds to both together, so a name found here has a definition until Write moves it out.
    std::map<std::string, std::string> _slugOfKind;
    std::map<std::string, Schema> _kinds;
};

}  // namespace

std::string SceneSchema(const TypeRegistry& types) { return SchemaWriter(types).Write(); }

// Empty when every field of the rect, object and component types has a kind that KindBase can
// express.
std::vector<std::string> KindsWithoutSchema(const TypeRegistry& types) {
    return SchemaWriter(types).Unknown();
}

}  // namespace SceneFile
