// One strings file per language: every key a localized text a field takes by key, with the
// scene's values in it; missing files, keys and languages named in the file they concern.
#include <gtest/gtest.h>

#include "addon_load/AddonLoader.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneTestKit.h"

using namespace SceneTests;

namespace {

// One member of a scene record, without outer braces or a trailing comma; the tests add those when
// they join it with other members.
constexpr const char* Strings =
    R"("strings": {"English": "strings/en.json", "Portuguese": "strings/pt.json", "Indonesian": "strings/id.json"})";

// Writes the three files under fixed names, whatever the scene's "strings" record says. A case can
// therefore name a file that is not there while pt.json still exists.
void WriteStrings(const SceneDir& dir, const std::string& en, const std::string& pt,
                  const std::string& id) {
    std::filesystem::create_directories(dir.Dir() / "strings");
    TestSupport::WriteFile((dir.Dir() / "strings/en.json").string(), en);
    TestSupport::WriteFile((dir.Dir() / "strings/pt.json").string(), pt);
    TestSupport::WriteFile((dir.Dir() / "strings/id.json").string(), id);
}

// Builds the "objects" member with a single AddonLoader. The field is raw JSON, such as "key":
// "value", and lands directly after a comma, so an empty one would leave the record malformed.
std::string Loader(const std::string& field) {
    return R"("objects": [{"name": "Loader", "components": [{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", )" +
           field + "}]}]";
}

}  // namespace

TEST(StringTable, EachKeyIsALocalizedTextInTheOrderOfTheLanguages) {
    SceneDir dir;
    WriteStrings(dir, R"({"gone": "No space at ${site}"})", R"({"gone": "Sem espaço"})",
                 R"({"gone": "Penuh"})");
    // The value "site" is written in the scene file but used in strings/en.json, so this load
    // shows that values reach into the strings files.
    auto scene = dir.Load(std::string(R"({"values": {"site": "example.com"}, )") + Strings + ", " +
                          Loader(R"("diskIsFullMessageBoxLocalizedStrings": "gone")") + "}");
    const auto& texts = scene->Find("Loader")
                            ->GetComponent<AddonLoad::AddonLoader>()
                            ->diskIsFullMessageBoxLocalizedStrings;
    // Ends the test unless there is one text per language, as the entries are indexed below.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].Language, Language::LanguageId::English);
    EXPECT_EQ(texts[0].Item, "No space at example.com");
    EXPECT_EQ(texts[1].Language, Language::LanguageId::Portuguese);
    EXPECT_EQ(texts[1].Item, "Sem espaço");
    EXPECT_EQ(texts[2].Item, "Penuh");
}

TEST(StringTable, ProblemsNameTheFileTheyConcern) {
    // The fields en, pt and id are the contents of the three files. The last field is a fragment
    // looked for in the first problem's text.
    struct Case {
        const char* what;
        std::string en, pt, id;
        std::string strings;  // the scene's "strings" record
        std::string extra;    // more of the scene file
        std::string file;     // the file the first problem names, below the scene folder
        std::string problem;
    };
    // The complete record, for cases whose mistake lies in a file's content or in the asset table.
    // Cases about the record itself write their own.
    const std::string all = Strings;
    // Places are counted from 1. In {"a": 3} the number 3 is the seventh character of the first
    // line, hence ":1:7:" in the case of a value that is no text.
    for (
        const Case& c : std::vector<Case>{
            {"a key one language lacks", R"({"a": "A", "b": "B"})", R"({"a": "A"})",
             R"({"a": "A", "b": "B"})", all, "", "strings/pt.json",
             "no text \"b\" for Portuguese ("},
            {"an offered language without a file", "{}", "{}", "{}",
             R"("strings": {"English": "strings/en.json", "Portuguese": "strings/pt.json"})", "",
             "scene.json",
             "/strings: no strings file for Indonesian (the app offers English, Portuguese, "
             "Indonesian)"},
            {"a missing file", "{}", "{}", "{}",
             R"("strings": {"English": "strings/en.json", "Portuguese": "strings/xx.json", "Indonesian": "strings/id.json"})",
             "", "scene.json", "/strings/Portuguese: no strings file \"strings/xx.json\""},
            {"a file outside the folder", "{}", "{}", "{}",
             R"("strings": {"English": "../en.json", "Portuguese": "strings/pt.json", "Indonesian": "strings/id.json"})",
             "", "scene.json", "lies outside the scene folder"},
            {"an unknown language", "{}", "{}", "{}",
             R"("strings": {"Klingon": "strings/en.json", "English": "strings/en.json", "Portuguese": "strings/pt.json", "Indonesian": "strings/id.json"})",
             "", "scene.json", "unknown language \"Klingon\""},
            {"a language the app does not offer", "{}", "{}", "{}",
             R"("strings": {"English": "strings/en.json", "French": "strings/en.json", "Portuguese": "strings/pt.json", "Indonesian": "strings/id.json"})",
             "", "scene.json",
             "/strings/French: the app does not offer French (it offers English, Portuguese, "
             "Indonesian): the strings file \"strings/en.json\" would never be used; remove it"},
            {"not JSON", "{\"a\": ", "{}", "{}", all, "", "strings/en.json", "not valid JSON"},
            {"a value that is no text", R"({"a": 3})", R"({"a": "A"})", R"({"a": "A"})", all, "",
             "strings/en.json",
             ":1:7: /a: the text \"a\" is a number 3: a strings file holds texts"},
            {"an unknown value in a text", R"({"a": "${nope}"})", R"({"a": "A"})", R"({"a": "A"})",
             all, "", "strings/en.json", "no value \"nope\""},
            {"a key also in the asset table", R"({"a": "A"})", R"({"a": "A"})", R"({"a": "A"})",
             all, R"(, "assets": {"localized": {"a": [{"language": "English", "item": "A"}]}})",
             "scene.json", "the localized text \"a\" is also a key of the strings files"},
        }) {
        // A new folder for each case, so no strings file is left over from the case before.
        SceneDir dir;
        WriteStrings(dir, c.en, c.pt, c.id);
        try {
            // The extra part brings its own leading comma, so an empty one adds nothing. With the
            // asset table the text reads {"strings": {...}, "assets": {...}, "objects": []}.
            dir.Load("{" + c.strings + c.extra + ", \"objects\": []}");
            // Reached only when Load does not throw. It records a failure without ending the test,
            // so the remaining cases still run.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const SceneFile::SceneLoadError& e) {
            // Only the first problem is compared, so a case may cause further ones, but the
            // expected one has to be reported first.
            const SceneFile::SceneProblem& first = e.Problems().front();
            // The file must match exactly, since a mistake inside a strings file has to be told
            // there and not in scene.json. The text needs only to contain the fragment.
            EXPECT_EQ(first.file, c.file) << c.what << ": " << e.what();
            EXPECT_NE(first.Text().find(c.problem), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}
