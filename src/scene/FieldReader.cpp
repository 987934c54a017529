/*
 * Turns scene values into C++ field values and rejects those that do not fit. Simple readers lean
 * on the node's own accessors. Composite ones (vectors, colours, curves, localized lists) check
 * the shape first, then read each part with a simpler reader. A misfit is thrown as a ValueError,
 * and each enclosing reader catches it to add its index or member name before passing it on, so
 * the place is built from the inside out. Named assets come from the LoadContext, which also
 * receives reports about localized lists that are readable but incomplete or repetitive.
 */
#include "scene/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "language/records/OfferedLanguages.h"
#include "scene/NearMiss.h"

namespace SceneFile {

// The names carry their article so that they fit straight into a message. The switch has no
// default, which lets a compiler warn when a new kind is not handled; the last return covers a
// value outside the enumeration.
const char* KindName(SceneNode::Kind kind) {
    switch (kind) {
        case SceneNode::Kind::Null:
            return "null";
        case SceneNode::Kind::Bool:
            return "a boolean";
        case SceneNode::Kind::Number:
            return "a number";
        case SceneNode::Kind::String:
            return "a text";
        case SceneNode::Kind::Array:
            return "a list";
        case SceneNode::Kind::Object:
            return "a record";
    }
    return "a value";
}

std::string DescribeValue(SceneNode::Kind kind, std::string dump) {
    // Keeps messages short: a dump of 40 characters stays whole, while one of 41 or more is cut to
    // 37 plus three dots, again 40.
    if (dump.size() > 40) dump = dump.substr(0, 37) + "...";
    switch (kind) {
        case SceneNode::Kind::Null:
            return "null";
        case SceneNode::Kind::Array:
            return "a list " + dump;
        case SceneNode::Kind::Object:
            return "a record " + dump;
        default:
            return std::string(KindName(kind)) + " " + dump;
    }
}

// Plain functions of one argument, the form that SCENE_FILE_SIMPLE_READER in the header needs to
// make a FieldReader from them.
bool ReadBool(const SceneNode& node) { return node.Bool(); }
int ReadInt(const SceneNode& node) { return node.Int(); }
float ReadFloat(const SceneNode& node) {
    // Read as double first, because the range can only be judged before narrowing. The isfinite
    // test is needed as well as the comparison: NaN compares false with everything and would slip
    // through the latter.
    const double v = node.Number();
    // Past float's range the value would become infinity (a canvas of 1e308 draws nothing).
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", v);
        throw ValueError(std::string("the number ") + shown +
                         " is out of range (at most 3.4e38 either way)");
    }
    return static_cast<float>(v);
}
std::string ReadString(const SceneNode& node) { return node.String(); }

namespace {
// Reads a list of `min` to `max` numbers, both included. Callers index the result without further
// checks, so these bounds are what keeps their accesses valid.
std::vector<float> ReadNumbers(const SceneNode& node, std::size_t min, std::size_t max,
                               const char* what) {
    if (!node.IsArray() || node.Size() < min || node.Size() > max) {
        throw ValueError(std::string("expected ") + what + ", found " + node.Describe());
    }
    std::vector<float> out;
    for (std::size_t i = 0; i < node.Size(); ++i) {
        try {
            out.push_back(ReadFloat(node.At(i)));
        } catch (const ValueError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
    return out;
}

// Gives 0 to 15 for a hex digit of either case ('b' is 11), or -1 for any other character, which
// callers must test before computing with it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Engine::Vector2 ReadVector2(const SceneNode& node) {
    const auto v = ReadNumbers(node, 2, 2, "[x, y]");
    return {v[0], v[1]};
}

Engine::Color ReadColor(const SceneNode& node) {
    if (node.IsString()) {
        const std::string& s = node.String();
        // The length is tested before s[0], so an empty text is never indexed. Both lengths are
        // odd, so after the '#' the digits come in full pairs and s[i + 1] below stays inside the
        // text.
        const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Starts at 1 so that a colour without an alpha pair comes out opaque.
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t i = 1; shapeOk && i < s.size(); i += 2) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0)
                throw ValueError("bad colour \"" + s + "\": expected #rrggbb or #rrggbbaa");
            // Positions 1, 3, 5 and 7 map to parts 0 to 3. For "#ff8000" the pairs give 255, 128
            // and 0, so the parts are 1, about 0.502 and 0, with alpha left at 1.
            parts[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (!shapeOk) throw ValueError("bad colour \"" + s + "\": expected #rrggbb or #rrggbbaa");
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    const auto v = ReadNumbers(node, 3, 4, "a colour \"#rrggbb\" or [r, g, b, a] in 0..1");
    // Two comparisons are enough here, since ReadFloat has already refused NaN.
    for (float c : v) {
        if (c < 0 || c > 1)
            throw ValueError("colour parts lie in 0..1, found " + std::to_string(c));
    }
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

Engine::SpritePtr ReadSprite(const SceneNode& node, const LoadContext& context) {
    // Null means no image and must be handled before the node is asked for a text.
    if (node.IsNull()) return nullptr;
    return context.Image(node.String());
}

// The kind is tested first so that a value of the wrong kind is described as such, instead of
// being blamed for a missing member.
const SceneNode& RequireMember(const SceneNode& record, const std::string& name) {
    if (!record.IsObject()) throw ValueError("expected a record, found " + record.Describe());
    if (const SceneNode* m = record.Member(name)) return *m;
    throw ValueError("missing member \"" + name + "\"");
}

void RequireRecord(const SceneNode& node, const char* what) {
    if (!node.IsObject())
        throw ValueError(std::string("expected ") + what + ", found " + node.Describe());
}

// Stops at the first unknown key, in the order Keys() gives them. The place it adds covers just
// the member; a caller reading a list adds the index, as ReadCurveKeys does.
void CheckMembers(const SceneNode& record, const std::vector<std::string>& known) {
    for (const std::string& key : record.Keys()) {
        bool found = false;
        for (const std::string& k : known) found = found || k == key;
        if (found) continue;
        std::string list;
        for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
        // Placed at the member, where the slip is.
        throw ValueError(
            "unknown member \"" + key + "\"" + DidYouMean(key, known) + " (expected: " + list + ")",
            "." + key);
    }
}

// Takes no context, so this form cannot refer to a named curve. "time" and "value" are required,
// the tangents optional, and the keys are handed to the curve in the order of the file.
Engine::AnimationCurve ReadCurveKeys(const SceneNode& node) {
    if (!node.IsArray())
        throw ValueError("expected a list of curve keys, found " + node.Describe());
    std::vector<Engine::Keyframe> keys;
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const SceneNode& k = node.At(i);
        try {
            CheckMembers(k, {"time", "value", "inTangent", "outTangent"});
            Engine::Keyframe key;
            key.time = ReadFloat(RequireMember(k, "time"));
            key.value = ReadFloat(RequireMember(k, "value"));
            // Tangents may be "inf" for a step; JSON has no infinity.
            auto tangent = [&](const char* name) {
                // An absent tangent is 0, meaning flat. The infinite texts are handled before
                // ReadFloat because that refuses anything not finite. All returns must stay float,
                // as the lambda's return type is deduced from them.
                const SceneNode* t = k.Member(name);
                if (!t) return 0.0f;
                if (t->IsString() && (t->String() == "inf" || t->String() == "-inf")) {
                    return t->String() == "inf" ? INFINITY : -INFINITY;
                }
                return ReadFloat(*t);
            };
            key.inTangent = tangent("inTangent");
            key.outTangent = tangent("outTangent");
            keys.push_back(key);
        } catch (const ValueError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
    return Engine::AnimationCurve(std::move(keys));
}

// A text names a curve asset; any other kind must be a list of keys and is checked as one.
Engine::AnimationCurve ReadCurve(const SceneNode& node, const LoadContext& context) {
    if (node.IsString()) return context.Curve(node.String());
    return ReadCurveKeys(node);
}

Language::LanguageId ReadLanguage(const SceneNode& node) {
    using Language::LanguageId;
    // The languages that can be given by name, matched exactly against Language::ToString. A new
    // language has to be added here before its name is accepted.
    static const LanguageId all[] = {
        LanguageId::English, LanguageId::French,     LanguageId::German,  LanguageId::Indonesian,
        LanguageId::Polish,  LanguageId::Portuguese, LanguageId::Russian, LanguageId::Spanish};
    if (node.IsNumber()) return static_cast<LanguageId>(node.Int());
    const std::string& name = node.String();
    // Gathers the names already compared. It is complete only when none matched, the one case in
    // which the message uses it.
    std::string known;
    for (LanguageId id : all) {
        if (name == Language::ToString(id)) return id;
        known += (known.empty() ? "" : ", ") + std::string(Language::ToString(id));
    }
    throw ValueError("unknown language \"" + name + "\" (one of: " + known + ", or its number)");
}

namespace {
// Shared by texts and images: `Item` is the record type and `readItem` reads its "item" member, so
// the two differ only in that step.
template <class Item, class ReadItem>
std::vector<Item> ReadLocalizedList(const SceneNode& node, ReadItem readItem) {
    if (!node.IsArray()) throw ValueError("expected a localized list, found " + node.Describe());
    std::vector<Item> out;
    for (std::size_t i = 0; i < node.Size(); ++i) {
        try {
            const SceneNode& e = node.At(i);
            CheckMembers(e, {"language", "item"});
            Item item;
            // Both members are looked up before either is read, so a record without "item" is
            // reported for that even if its language is also wrong.
            const SceneNode& language = RequireMember(e, "language");
            const SceneNode& value = RequireMember(e, "item");
            // Each member has a handler of its own to name it, and the outer one adds the index: a
            // bad language in the third record is placed at [2].language.
            try {
                item.Language = ReadLanguage(language);
            } catch (const ValueError& error) {
                throw error.Within(".language");
            }
            try {
                item.Item = readItem(value);
            } catch (const ValueError& error) {
                throw error.Within(".item");
            }
            out.push_back(std::move(item));
        } catch (const ValueError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
    return out;
}
}  // namespace

// Checks only the form of the list. Missing and repeated languages are left to callers such as
// ReadLocalizedStrings.
std::vector<Language::LocalizedString> ReadLocalizedStringList(const SceneNode& node) {
    return ReadLocalizedList<Language::LocalizedString>(
        node, [](const SceneNode& n) { return ReadString(n); });
}

// Both lists are built in one pass over the offered languages. If those were English and French
// and only English was present, the result would name French as missing and both as offered.
std::string MissingLanguages(const std::vector<Language::LanguageId>& present) {
    std::string missing, offered;
    for (Language::LanguageId id : Language::OfferedLanguages()) {
        offered += (offered.empty() ? "" : ", ") + std::string(Language::ToString(id));
        if (std::find(present.begin(), present.end(), id) == present.end()) {
            missing += (missing.empty() ? "" : ", ") + std::string(Language::ToString(id));
        }
    }
    // An empty list is text set at run time (a box's message); only a list that speaks some
    // languages and not others leaves a user without a text.
    if (missing.empty() || present.empty()) return {};
    return "no item for " + missing + " (the app offers " + offered + "; give each an item)";
}

std::vector<Language::LocalizedString> ReadLocalizedStrings(const SceneNode& node,
                                                            const LoadContext& context) {
    // A named list was checked where the asset table defines it.
    if (node.IsString()) return context.Localized(node.String());
    // Gaps and repeats go to context.Report instead of being thrown here, so one list can get both
    // reports and its texts are still returned.
    std::vector<Language::LocalizedString> list = ReadLocalizedStringList(node);
    if (const std::string missing = MissingLanguages(list); !missing.empty())
        context.Report(node, missing);
    if (const std::string repeated = RepeatedLanguageText(list); !repeated.empty())
        context.Report(node, repeated);
    return list;
}

// Takes the list form only; a text fails in ReadLocalizedList. Each item goes straight to
// context.Image, without the null case that ReadSprite has.
std::vector<Language::LocalizedSprite> ReadLocalizedSprites(const SceneNode& node,
                                                            const LoadContext& context) {
    std::vector<Language::LocalizedSprite> list = ReadLocalizedList<Language::LocalizedSprite>(
        node, [&](const SceneNode& n) { return context.Image(n.String()); });
    if (const std::string missing = MissingLanguages(list); !missing.empty())
        context.Report(node, missing);
    if (const std::string repeated = RepeatedLanguageText(list); !repeated.empty())
        context.Report(node, repeated);
    return list;
}

}  // namespace SceneFile
