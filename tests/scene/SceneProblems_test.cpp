// A broken scene names every problem at once, each at its place in the file; text nested without
// bound, numbers out of range, texts missing a language, two add-on names that disagree and links
// that no LinkInText opens are problems too.
#include "scene/SceneProblems.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/SuppressRestrictFalsePositive.h"
#include "scene/JsonDocument.h"
#include "scene/JsonTextScan.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneTestKit.h"
#include "system/AllTypes.h"

using namespace SceneTests;
using ::testing::HasSubstr;

namespace {

// Loads the text as the directory's scene.json, in place of the scene of an earlier call, so one
// SceneDir can serve a whole table of cases. An empty result means that the load succeeded; the
// loaded scene is dropped at once. An exception of another type is not caught here and fails the
// calling test.
std::vector<SceneFile::SceneProblem> ProblemsOf(
    const SceneDir& dir, const std::string& text,
    const SceneFile::TypeRegistry& types = TestTypes()) {
    dir.WriteScene(text);
    try {
        SceneFile::SceneLoader(types).LoadDirectory(dir.Dir().string(), nullptr);
    } catch (const SceneFile::SceneLoadError& e) {
        return e.Problems();
    }
    return {};
}

}  // namespace

TEST(SceneProblems, EveryProblemOfAFileAtOnceEachAtItsLineColumnAndPointer) {
    SceneDir dir;
    // The counter is static and shared by every test in the process, so it starts from zero here;
    // otherwise probes created by an earlier test would fail the check at the end.
    Probe::created = 0;
    // Line by line, so that the expected places are plain to read.
    const std::string text =
        "{\n"                                                                          // 1
        "  \"assets\": {\"images\": {\"logo\": \"images/gone.png\"}},\n"               // 2
        "  \"objects\": [\n"                                                           // 3
        "    {\"name\": \"Canvas\", \"components\": [\n"                               // 4
        "      {\"type\": \"Image\", \"colr\": \"#ffffff\", \"sprite\": \"logo\"},\n"  // 5
        "      {\"type\": \"Probe\", \"other\": \"Canvas/Nope\", \"number\": 3}\n"     // 6
        "    ]}\n"
        "  ]\n"
        "}\n";
    const auto problems = ProblemsOf(dir, text);
    // The loop below indexes three problems, so a wrong count has to stop the test. The count also
    // shows that the sprite naming "logo" adds no fourth problem, although the image file behind
    // that name is missing.
    ASSERT_EQ(problems.size(), 3u);
    struct Expected {
        std::string pointer;
        int line, column;
        std::string field, reason;
    };
    const Expected expected[] = {
        {"/assets/images/logo", 2, 33, "assets.images.logo", "not found"},
        {"/objects/0/components/0/colr", 5, 33, "Image.colr", "unknown field"},
        {"/objects/0/components/1/other", 6, 34, "Probe.other", "no object 'Canvas/Nope'"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(problems[i].Text());
        EXPECT_EQ(problems[i].pointer, expected[i].pointer);
        EXPECT_EQ(problems[i].line, expected[i].line);
        EXPECT_EQ(problems[i].column, expected[i].column);
        EXPECT_EQ(problems[i].field, expected[i].field);
        EXPECT_THAT(problems[i].reason, HasSubstr(expected[i].reason));
        EXPECT_EQ(problems[i].file, "scene.json");
    }
    EXPECT_THAT(problems[1].Text(), HasSubstr("scene.json:5:33: /objects/0/components/0/colr: "
                                              "object 'Canvas', field 'Image.colr': "));
    // The good parts around the problems were read (the number after the bad reference), and
    // nothing of the failed load ran.
    EXPECT_EQ(Probe::created, 0);
}

TEST(SceneProblems, PlacesReachIntoListsRecordsAndEscapedNames) {
    // The three bytes of the byte order mark count as columns, so the root's brace is at 4. The
    // brackets and the escaped quote inside the text of "t~" would mislead a scan that does not
    // skip strings: the empty list after it must still be found at 33.
    const std::string text =
        "\xEF\xBB\xBF{\"a/b\": [1, {\"t~\": \"x]\\\"[\"}, [ ]], \"c\": {\"d\": [true, null]}}";
    const auto root = SceneFile::ParseJson(text);
    struct Case {
        std::string where;  // below the root, as readers name it
        std::string pointer;
        int column;
    };
    // In a JSON pointer "~" is written "~0" and "/" is written "~1", so the member "a/b" becomes
    // "a~1b" and "t~" becomes "t~0". The last case asks for entry 7 of a list of two: the place
    // falls back to the list itself, "/c/d" at column 50.
    for (const Case& c : {Case{"", "", 4}, Case{".a/b", "/a~1b", 12},
                          Case{".a/b[1].t~", "/a~1b/1/t~0", 23}, Case{".a/b[2]", "/a~1b/2", 33},
                          Case{".c.d[1]", "/c/d/1", 57}, Case{".c.d[7]", "/c/d", 50}}) {
        SCOPED_TRACE(c.where);
        const SceneFile::SceneNode::Place place = SceneFile::Locate(*root, c.where).Where();
        EXPECT_EQ(place.pointer, c.pointer);
        EXPECT_EQ(place.line, 1);
        EXPECT_EQ(place.column, c.column);
    }
}

// Each of these once crashed the reader (a stack overflow from recursion per level) or took
// minutes (object paths rebuilt at each level): the text is refused before it is read, naming
// where it gets too deep.
TEST(SceneProblems, NestingPastTheLimitIsRefusedAtItsPlace) {
    SceneDir dir;
    struct Case {
        const char* what;
        std::string text;
        int line, column;
    };
    std::string deepChildren = R"({"objects": [)";
    for (int i = 0; i < 5000; ++i) deepChildren += R"({"name": "A", "children": [)";
    for (int i = 0; i < 5000; ++i) deepChildren += "]}";
    deepChildren += "]}";
    const Case cases[] = {
        {"20 KB of nested lists", std::string(20000, '[') + std::string(20000, ']'), 1, 129},
        // The root record and the objects list, then two levels an object (27 characters each,
        // from column 14): object 63 (from 0) opens level 129.
        {"5000 levels of children", deepChildren, 1, 14 + 63 * 27},
        {"deep and broken", "{\"objects\":\n" + std::string(300, '['), 2, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = ProblemsOf(dir, c.text);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0].reason, HasSubstr("nest deeper than 128 levels here"));
        EXPECT_EQ(problems[0].line, c.line);
        EXPECT_EQ(problems[0].column, c.column);
    }
    // The text nests exactly three levels, which a limit of 3 still allows, so npos is expected.
    // Counting the four brackets inside the string would pass the limit there.
    EXPECT_EQ(SceneFile::FirstTooDeep("[\"[[[[\", [[]]]", 3), std::string::npos)
        << "brackets in strings count";
}

TEST(SceneProblems, TextThatIsNoSceneJsonNamesItsLineAndColumn) {
    SceneDir dir;
    struct Case {
        const char* what;
        std::string text;
        int line, column;
        std::string reason;
    };
    const Case cases[] = {
        {"a missing comma",
         "{\n  \"objects\": [\n    {\"name\": \"A\"} {\"name\": \"B\"}\n  ]\n}\n", 3, 19,
         "not valid JSON"},
        {"a member twice",
         "{\"objects\": [{\"name\": \"A\",\n  \"active\": true, \"name\": \"B\"}]}", 2, 19,
         "\"name\" appears twice in one record"},
        // A token that does not fit is placed at its first character, not after it.
        {"a missing comma before a member", "{\n  \"canvas\": [1080, 1920]\n  \"objects\": []\n}\n",
         3, 3, "unexpected string literal"},
        {"a line break in a text", "{\"objects\": \"abc\n\"}", 1, 13, "control character"},
        {"a word that is no literal", "{\"objects\": tru\n}", 1, 13, "invalid literal"},
        {"a number that breaks off", "{\"canvas\": [1.]}", 1, 13, "invalid number"},
        {"a record closed twice", "{\"objects\": []}}", 1, 16, "expected end of input"},
        // Where the text ends early, the rest is missing just after its last token.
        {"a text that ends early", "{\n  \"objects\": [\n\n", 2, 15, "unexpected end of input"},
        {"an empty file", "", 1, 1, "unexpected end of input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = ProblemsOf(dir, c.text);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_THAT(problems[0].reason, HasSubstr(c.reason));
        EXPECT_EQ(problems[0].line, c.line);
        EXPECT_EQ(problems[0].column, c.column);
        // The place is said once: not a second one of the parser's own, counted differently.
        EXPECT_THAT(problems[0].reason, ::testing::Not(HasSubstr("line ")));
        EXPECT_THAT(problems[0].reason, ::testing::Not(HasSubstr("last read")));
    }
}

TEST(SceneProblems, ATreeJustWithinTheLimitLoadsWithItsPaths) {
    SceneDir dir;
    // Counted out: the root record and "objects" are levels 1 and 2, sixty objects with their
    // "children" lists reach 122, and Leaf, its "components" list and the Probe record end at 125,
    // within the limit of 128. Two more objects would reach 129 and turn the result into a nesting
    // problem.
    constexpr int Levels = 60;  // two nesting levels an object, beside the file's own three
    std::string text = R"({"objects": [)";
    for (int i = 0; i < Levels; ++i)
        text += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    text += R"({"name": "Leaf", "components": [{"type": "Probe", "number": "x"}]})";
    for (int i = 0; i < Levels; ++i) text += "]}";
    text += "]}";
    const auto problems = ProblemsOf(dir, text);
    ASSERT_EQ(problems.size(), 1u);
    std::string path;
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_BEGIN
    for (int i = 0; i < Levels; ++i) path += "L" + std::to_string(i) + "/";
    ADDON_GCC_RESTRICT_FALSE_POSITIVE_END
    EXPECT_EQ(problems[0].objectPath, path + "Leaf");
    EXPECT_EQ(problems[0].field, "Probe.number");
}

TEST(SceneProblems, NumbersOutOfRangeAreRefused) {
    SceneDir dir;
    struct Case {
        const char* what;
        std::string text;
        std::string field, reason;
    };
    // 1e308 and 1e300 fit a double but not a float, whose largest value is about 3.4e38, and -1e39
    // is past it on the negative side. An entry that does not fit is named by its index, as in
    // "canvas[0]"; a size that fits a float but is refused for a canvas is named by the whole
    // field.
    const Case cases[] = {
        // Became infinity and drew a blank screen.
        {"canvas past float", R"({"canvas": [1e308, 1920]})", "canvas[0]", "out of range"},
        {"canvas beyond any screen", R"({"canvas": [200000, 1920]})", "canvas", "at most 100000"},
        {"canvas of no size", R"({"canvas": [1080, 0]})", "canvas", "positive"},
        {"number field past float",
         R"({"objects": [{"name": "A", "components": [{"type": "Probe", "ratio": -1e39}]}]})",
         "Probe.ratio", "out of range"},
        {"rect past float", R"({"objects": [{"name": "A", "rect": {"sizeDelta": [1, 1e300]}}]})",
         "rect.sizeDelta[1]", "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problems = ProblemsOf(dir, c.text);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].field, c.field);
        EXPECT_THAT(problems[0].reason, HasSubstr(c.reason));
    }
}

TEST(SceneProblems, ALocalizedTextNeedsEveryOfferedLanguage) {
    SceneDir dir;
    // Both ways of giving a localized text are covered: by the name of an asset and as a list in
    // the field. The asset "full" and the empty list pass; "half" lacks two languages and the
    // "noAccses" list lacks one.
    const auto problems = ProblemsOf(dir, R"({
      "assets": {"localized": {"full": [{"language": "English", "item": "Hi"}, {"language": "Portuguese", "item": "Oi"},
                                        {"language": "Indonesian", "item": "Hai"}],
                               "half": [{"language": "English", "item": "Hi"}]}},
      "objects": [{"name": "Loader", "components": [{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files",
        "diskIsFullMessageBoxLocalizedStrings": "full",
        "noAccsesMessageBoxLocalizedStrings": [{"language": "English", "item": "No"},
                                               {"language": "Indonesian", "item": "Tidak"}],
        "unknownErrorMessageBoxLocalizedStrings": []}]}]})");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].field, "assets.localized.half");
    EXPECT_THAT(problems[0].reason, HasSubstr("no item for Portuguese, Indonesian"));
    EXPECT_EQ(problems[1].field, "AddonLoader.noAccsesMessageBoxLocalizedStrings");
    EXPECT_THAT(problems[1].reason, HasSubstr("no item for Portuguese"));
    EXPECT_EQ(problems[1].line, 7);
}

TEST(SceneProblems, TheAddonNameOnItsPageAndInItsLoaderAgree) {
    SceneDir dir;
    // Puts the first name in the page record at Info and the second in the loader at
    // Canvas/Loader. The names are pasted in unescaped, so they must not hold quotes or
    // backslashes.
    auto scene = [](const std::string& pageName, const std::string& loaderName) {
        return R"({"objects": [{"name": "Info", "components": [{"type": "AddonPageInformation", "modName": ")" +
               pageName +
               R"("}]}, {"name": "Canvas", "children": [{"name": "Loader", "components": [
               {"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "ModName": ")" +
               loaderName + R"("}]}]}]})";
    };
    EXPECT_TRUE(
        ProblemsOf(dir, scene("pack.mcaddon", "pack.mcaddon"), SceneFile::BuiltInTypes()).empty());
    // A loader without a name takes the page's when the page is filled.
    EXPECT_TRUE(ProblemsOf(dir, scene("pack.mcaddon", ""), SceneFile::BuiltInTypes()).empty());
    const auto problems =
        ProblemsOf(dir, scene("pack.mcaddon", "other.mcaddon"), SceneFile::BuiltInTypes());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].objectPath, "Info");
    EXPECT_EQ(problems[0].field, "AddonPageInformation.modName");
    EXPECT_EQ(problems[0].pointer, "/objects/0/components/0/modName");
    EXPECT_THAT(problems[0].reason,
                HasSubstr("\"pack.mcaddon\" here but \"other.mcaddon\" in AddonLoader.ModName of "
                          "'Canvas/Loader'"));
}

TEST(SceneProblems, AnAddonNameNoLoadCanStoreIsNamedAtTheFieldThatGivesIt) {
    // The same name at the loader, at the record, or once in the values for both.
    struct Case {
        std::string values, page, loader;
        // Expected places in sorted order, as the found ones are sorted before the comparison.
        std::vector<std::string> pointers;
    };
    const std::string name = "maps/Settings.DB";
    // What counts is the last part of the path: "maps/Settings.DB" would be stored as
    // "Settings.DB". In the first two cases only one side has a name, and the empty side adds no
    // problem of its own. In the third, "${addon}" is filled from "values" on both sides, which
    // gives two problems, each at the field that uses the value and none at "values".
    for (const Case& c : std::vector<Case>{
             {"{}", "", name, {"/objects/1/children/0/components/0/ModName"}},
             {"{}", name, "", {"/objects/0/components/0/modName"}},
             {R"({"addon": ")" + name + R"("})",
              "${addon}",
              "${addon}",
              {"/objects/0/components/0/modName", "/objects/1/children/0/components/0/ModName"}},
         }) {
        SCOPED_TRACE(c.page + " / " + c.loader);
        SceneDir dir;
        const auto problems = ProblemsOf(dir,
                                         R"({"values": )" + c.values + R"(,
          "objects": [{"name": "Info", "components": [{"type": "AddonPageInformation", "modName": ")" +
                                             c.page + R"("}]},
            {"name": "Canvas", "children": [{"name": "Loader", "components": [
              {"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "ModName": ")" +
                                             c.loader + R"("}]}]}]})",
                                         SceneFile::BuiltInTypes());
        std::vector<std::string> pointers;
        for (const auto& p : problems) {
            pointers.push_back(p.pointer);
            EXPECT_THAT(p.reason, HasSubstr("the add-on \"maps/Settings.DB\" would be stored as "
                                            "\"Settings.DB\", a name the app keeps for the "
                                            "settings store; give the add-on another file name"));
        }
        std::sort(pointers.begin(), pointers.end());
        EXPECT_EQ(pointers, c.pointers);
    }
    SceneDir dir;
    const auto problems = ProblemsOf(dir, R"({"objects": [{"name": "Loader", "components": [
        {"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "ModName": "maps/"}]}]})",
                                     SceneFile::BuiltInTypes());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].field, "AddonLoader.ModName");
    EXPECT_THAT(problems[0].reason, HasSubstr("the add-on \"maps/\" names no file to store"));
}

TEST(SceneProblems, AFloodOfProblemsIsCountedNotPrinted) {
    SceneDir dir;
    std::string text = R"({"objects": [{"name": "A", "components": [)";
    // The comma goes before each entry but the first; without it the text would be refused as bad
    // JSON before any type is looked up.
    for (int i = 0; i < 500; ++i) text += std::string(i ? "," : "") + R"({"type": "Nope"})";
    text += "]}]}";
    dir.WriteScene(text);
    try {
        SceneFile::SceneLoader(TestTypes()).LoadDirectory(dir.Dir().string(), nullptr);
        FAIL() << "loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        EXPECT_EQ(e.Problems().size(), SceneFile::SceneProblems::MaxKept);
        // Each of the 500 entries names an unknown type and gives a problem. A message that counts
        // 300 more accounts for the other 200, so the loop's count, this text and the limit have
        // to change together.
        EXPECT_THAT(e.what(), HasSubstr("... and 300 more problems"));
    }
}

TEST(SceneProblems, ALinkInATextWhoseObjectHasNoLinkInTextIsNamedAtTheText) {
    // One object, in the tree or in a template, with the components given.
    const auto scene = [](const std::string& list, const std::string& components) {
        return R"({")" + list +
               R"(": [{"name": "Box", "children": [{"name": "Note", "components": [)" + components +
               "]}]}]}";
    };
    // The backslashes stay in the raw string and are JSON escapes; the loader reads plain quotes,
    // which is how the expected reasons show them.
    const std::string text =
        R"({"type": "Text", "text": "Read the <link=\"https://example.com/guide\">guide</link>."})";
    // Only the Portuguese item holds a link, and the reason has to name that language.
    // TextLocalization stands third, after Text and TextAutoSize, hence "components/2" in the
    // expected pointer.
    const std::string localized =
        R"({"type": "Text"}, {"type": "TextAutoSize"}, {"type": "TextLocalization", "OnAwakeLocalizedTexts": [
          {"language": "English", "item": "Read the guide."},
          {"language": "Portuguese", "item": "Leia o <link=\"https://example.com/guia\">guia</link>."},
          {"language": "Indonesian", "item": "Baca panduan."}]})";
    const std::string dead =
        "but its object has no LinkInText: add one, or the link is drawn but "
        "does nothing when tapped";
    struct Case {
        std::string name, text;
        std::vector<std::string> problem;  // object, field, pointer, reason; empty for none
    };
    // A "<link=" that forms no whole tag is not taken for a link, so no LinkInText is asked for.
    // In a template the object path starts with "@" and the pointer with "/templates".
    for (const Case& c : std::vector<Case>{
             {"a link without LinkInText",
              scene("objects", text),
              {"Box/Note", "Text.text", "/objects/0/children/0/components/0/text",
               "the text holds a link (<link=\"https://example.com/guide\">) " + dead}},
             {"a link with LinkInText", scene("objects", text + R"(, {"type": "LinkInText"})"), {}},
             {"markup the label shows as written",
              scene("objects", R"({"type": "Text", "text": "a <link= b and </link>"})"),
              {}},
             {"a link in one language",
              scene("objects", localized),
              {"Box/Note", "TextLocalization.OnAwakeLocalizedTexts",
               "/objects/0/children/0/components/2/OnAwakeLocalizedTexts",
               "the text in Portuguese holds a link (<link=\"https://example.com/guia\">) " +
                   dead}},
             {"a link in one language with LinkInText",
              scene("objects", localized + R"(, {"type": "LinkInText"})"),
              {}},
             {"a link in a template's text",
              scene("templates", text),
              {"@Box/Note", "Text.text", "/templates/0/children/0/components/0/text",
               "the text holds a link (<link=\"https://example.com/guide\">) " + dead}},
         }) {
        SCOPED_TRACE(c.name);
        SceneDir dir;
        std::vector<std::string> found;
        // Four strings are appended for each problem and compared in one go: a scene without
        // problems must leave the list empty, and a second problem would make it eight long.
        for (const auto& p : ProblemsOf(dir, c.text, SceneFile::BuiltInTypes()))
            found.insert(found.end(), {p.objectPath, p.field, p.pointer, p.reason});
        EXPECT_EQ(found, c.problem);
    }
}

TEST(SceneProblems, AFailedCopyHoldsForItselfAndWhatLiesUnderItOnly) {
    SceneFile::SceneProblems problems("scene.json");
    problems.AddFailedCopy("Canvas/Page");
    problems.AddFailedCopy("@Card");
    // A match has to end at a slash or at the end of the path: "Canvas/Pages" begins with
    // "Canvas/Page" but goes on with "s", so it lies outside. A parent is not covered by the
    // failed copy of its child, and "@" is part of the name, which keeps "Card" apart from
    // "@Card".
    for (const auto& [path, inside] : std::vector<std::pair<std::string, bool>>{
             {"Canvas/Page", true},
             {"Canvas/Page/Install/Label", true},
             {"@Card", true},
             {"@Card/Title", true},
             {"Canvas", false},
             {"Canvas/Pages", false},
             {"Canvas/PageX/Install", false},
             {"@CardBack", false},
             {"Card", false},
         }) {
        EXPECT_EQ(problems.InFailedCopy(path), inside) << path;
    }
}
