/*
 * Loads the strings file of each language and merges the texts into the scene's tree as localized
 * lists. The constructor does the reading and checking: a file that passes has its value uses
 * substituted and joins _languages, while one that fails is reported and left out. It then
 * compares the languages with those the app offers and the files' keys with each other. AddTo
 * comes afterwards and writes one list per key under "assets", "localized". It works from
 * _languages alone, so it fills gaps without reporting them again.
 */
#include "scene/StringTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "language/records/OfferedLanguages.h"
#include "scene/FieldReader.h"
#include "scene/JsonDocument.h"
#include "scene/ValueError.h"

namespace SceneFile {

namespace fs = std::filesystem;

namespace {

// A null node gives the default place, which stands for the file as a whole.
SceneNode::Place PlaceOf(const SceneNode* at) { return at ? at->Where() : SceneNode::Place{}; }

// The file a "strings" entry names, inside the scene folder; empty after a problem.
std::string FileInside(const fs::path& folder, const std::string& relative, std::string& problem) {
    const fs::path given(relative);
    if (relative.empty() || given.is_absolute()) {
        problem = "a strings file is a path inside the scene folder, found \"" + relative + "\"";
        return {};
    }
    // Folds the dots before comparing: "a/../en.json" becomes "en.json" and stays inside, while
    // "../en.json" gives a relative path that starts with "..".
    const fs::path path = (folder / given).lexically_normal();
    const fs::path inside = path.lexically_relative(folder.lexically_normal());
    std::error_code error;
    // The comparison by text cannot see symbolic links. Resolving both paths on disk catches a
    // link in the folder that leads out of it.
    const fs::path real = fs::weakly_canonical(path, error);
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    const fs::path realInside = real.lexically_relative(realFolder);
    // The empty tests must come first, since an empty path has no first element to read.
    // lexically_relative gives an empty path when the two have no common base.
    if (inside.empty() || *inside.begin() == ".." || error || realInside.empty() ||
        *realInside.begin() == "..") {
        problem = "the strings file \"" + relative + "\" lies outside the scene folder";
        return {};
    }
    // Passing the error code keeps this from throwing; a missing file and a directory both end up
    // here.
    if (!fs::is_regular_file(path, error)) {
        problem = "no strings file \"" + relative + "\" in the scene folder";
        return {};
    }
    return path.string();
}

}  // namespace

StringTable::StringTable(const SceneNode& strings, const std::string& sceneFile,
                         const std::string& sceneFolder, SceneValues& values, const Report& report)
    : _sceneFile(sceneFile) {
    if (!strings.IsObject()) {
        report(_sceneFile, PlaceOf(&strings),
               "\"strings\" is a record of strings files by language, found " + strings.Describe());
        return;
    }
    // Made absolute so that the paths built from it compare on equal terms; an empty folder means
    // the current directory.
    const fs::path folder = fs::absolute(sceneFolder.empty() ? "." : sceneFolder);
    const auto& offeredLanguages = ::Language::OfferedLanguages();
    std::string offered;
    for (::Language::LanguageId id : offeredLanguages) {
        offered += (offered.empty() ? "" : ", ") + std::string(::Language::ToString(id));
    }
    // Languages that the record names, whether or not their files turn out usable. A broken file
    // is thus reported once, and not a second time as a language without a file.
    std::vector<::Language::LanguageId> present;
    for (const std::string& name : strings.Keys()) {
        const SceneNode& entry = *strings.Member(name);
        try {
            // ReadLanguage takes a node, so the key is wrapped in a text for it. If the name is
            // unknown it throws before anything is added to present.
            present.push_back(ReadLanguage(*EditableValue::Text(name)));
        } catch (const ValueError& e) {
            report(_sceneFile, PlaceOf(&entry), e.what());
            continue;
        }
        // No user can pick a language the app does not offer: its texts would never be shown,
        // and the author who wrote them would not learn why.
        if (std::find(offeredLanguages.begin(), offeredLanguages.end(), present.back()) ==
            offeredLanguages.end()) {
            report(_sceneFile, PlaceOf(&entry),
                   "the app does not offer " + name + " (it offers " + offered + "): " +
                       (entry.IsString() ? "the strings file \"" + entry.String() + "\""
                                         : std::string("its strings file")) +
                       " would never be used; remove it");
            continue;
        }
        if (!entry.IsString()) {
            report(_sceneFile, PlaceOf(&entry),
                   "expected the path of a strings file, found " + entry.Describe());
            continue;
        }
        std::string problem;
        const std::string path = FileInside(folder, entry.String(), problem);
        if (path.empty()) {
            report(_sceneFile, PlaceOf(&entry), problem);
            continue;
        }
        // The name shown in problems, with forward slashes and without detours:
        // "./strings/en.json" becomes "strings/en.json".
        const std::string file = fs::path(entry.String()).lexically_normal().generic_string();
        Language language{name, present.back(), file, nullptr, nullptr};
        // Binary mode hands the parser the file's bytes unchanged, with no conversion of line
        // ends.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            language.parsed = ParseJson(text.str());
        } catch (const JsonTextError& e) {
            // A text that does not parse has no node to take a place from, so the place is put
            // together from the error's line and column.
            report(file, SceneNode::Place{{}, e.Line(), e.Column()}, e.what());
            continue;
        }
        if (!language.parsed->IsObject()) {
            report(
                file, PlaceOf(language.parsed.get()),
                "a strings file is a record of texts by key, found " + language.parsed->Describe());
            continue;
        }
        // Substitution edits this copy. The parsed original is kept beside it, and its place is
        // used later for problems about missing keys.
        language.texts = EditableValue::CopyOf(*language.parsed);
        // The loop runs to the end so that each wrong entry is reported, and then one is enough to
        // leave the whole file out. Its keys take no part in the comparison below.
        bool texts = true;
        for (const std::string& key : language.texts->Keys()) {
            const SceneNode& value = *language.texts->Member(key);
            if (!value.IsString()) {
                report(file, PlaceOf(&value),
                       "the text \"" + key + "\" is " + value.Describe() +
                           ": a strings file holds texts");
                texts = false;
            }
        }
        if (!texts) continue;
        // SceneValues knows only nodes and reasons, so the file name is added here.
        values.SubstituteIn(*language.texts, [&](const SceneNode& at, const std::string& reason) {
            report(file, PlaceOf(&at), reason);
        });
        _languages.push_back(std::move(language));
    }
    // Every offered language has its file, and every file every key.
    for (::Language::LanguageId id : offeredLanguages) {
        if (std::find(present.begin(), present.end(), id) == present.end()) {
            report(_sceneFile, PlaceOf(&strings),
                   std::string("no strings file for ") + ::Language::ToString(id) +
                       " (the app offers " + offered + ")");
        }
    }
    // Once for each text a file lacks, naming the first file that has it.
    std::set<std::pair<const Language*, std::string>> told;
    for (const Language& a : _languages) {
        for (const std::string& key : a.texts->Keys()) {
            for (const Language& b : _languages) {
                if (!b.texts->Member(key) && told.emplace(&b, key).second) {
                    report(b.file, PlaceOf(b.parsed.get()),
                           "no text \"" + key + "\" for " + b.name + " (" + a.file + " has it)");
                }
            }
        }
    }
}

// Creates "assets" and "localized" when they are absent and keeps what they already contain. With
// no usable language the tree is left untouched.
void StringTable::AddTo(EditableValue& root, const Report& report) const {
    if (_languages.empty() || !root.IsObject()) return;
    if (!root.Member("assets")) root.Set("assets", EditableValue::Record());
    EditableValue& assets = *root.MemberNode("assets");
    if (!assets.IsObject()) return;  // the loader reports it
    if (!assets.Member("localized")) assets.Set("localized", EditableValue::Record());
    EditableValue& localized = *assets.MemberNode("localized");
    if (!localized.IsObject()) return;
    // Each key once, in order of first appearance across the files, which a set would not
    // preserve.
    std::vector<std::string> keys;
    for (const Language& language : _languages) {
        for (const std::string& key : language.texts->Keys()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    }
    for (const std::string& key : keys) {
        // Keys are unique in the list, so an entry found here was in the record before this call.
        // It stays as it is and the strings files' version is skipped.
        if (const SceneNode* taken = localized.Member(key)) {
            report(_sceneFile, PlaceOf(taken),
                   "the localized text \"" + key +
                       "\" is also a key of the strings files: keep one of the two");
            continue;
        }
        // Becomes a list such as [{"language": "English", "item": "Install"}, ...], with the
        // languages that have the text first, in the order of _languages.
        auto list = EditableValue::List();
        std::vector<::Language::LanguageId> spoken;
        const SceneNode* first = nullptr;
        for (const Language& language : _languages) {
            const SceneNode* text = language.texts->Member(key);
            if (!text) continue;
            spoken.push_back(language.id);
            if (!first) first = text;
            auto item = EditableValue::Record();
            item->Set("language", EditableValue::Text(language.name));
            // No place: a problem with it would name the scene file, and the text is checked here.
            item->Set("item", EditableValue::Text(text->String()));
            list->Append(std::move(item));
        }
        // A language without this text had its problem told above (its file is missing or
        // broken, or lacks the key); the asset table, which wants every language, is not to tell
        // it again. The scene does not load, so the stand-in is never shown.
        for (::Language::LanguageId id : ::Language::OfferedLanguages()) {
            const std::string name = ::Language::ToString(id);
            if (!first) break;
            // With English and Portuguese offered and "open" only in the English file, English is
            // skipped here and Portuguese gets an item holding the English text, so the list
            // covers both.
            if (std::find(spoken.begin(), spoken.end(), id) != spoken.end()) continue;
            auto item = EditableValue::Record();
            item->Set("language", EditableValue::Text(name));
            item->Set("item", EditableValue::Text(first->String()));
            list->Append(std::move(item));
        }
        localized.Set(key, std::move(list));
    }
}

}  // namespace SceneFile
