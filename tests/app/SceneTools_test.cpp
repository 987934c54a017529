// The runs for scene authors: --check lists every problem of a scene with its place, the app's
// start refuses the same scene with the same lines, every scene of the repository passes,
// --list-types is the reference that docs/components.md holds and the JSON Schema that
// docs/scene.schema.json holds (which a real validator holds every scene of the repository to),
// and --expand shows the scene file as the loader reads it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"
#include "system/AllTypes.h"

using namespace TestSupport;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, since the docs are compared with the app's output byte
// for byte. A file that cannot be opened gives an empty string, so a missing document shows up as
// a failed comparison and not as an exception.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every scene directory of the repository (a folder with a scene.json) outside the build trees.
std::vector<fs::path> RepositoryScenes() {
    std::vector<fs::path> scenes;
    const fs::path source(ADDON_SOURCE_DIR);
    for (const char* top : {"examples", "tests", "docs", "bench"}) {
        // The iterator below throws on a folder that does not exist, so an absent top folder is
        // passed over.
        if (!fs::is_directory(source / top)) continue;
        // The walk goes into all subfolders in an order the standard leaves open, so callers must
        // not rely on the order of the result. Any scene.json found here has to be a valid scene,
        // because the tests below check them all; the broken scenes of these tests are therefore
        // written to temporary folders.
        for (const auto& entry : fs::recursive_directory_iterator(source / top)) {
            if (entry.path().filename() == "scene.json")
                scenes.push_back(entry.path().parent_path());
        }
    }
    return scenes;
}

// Holds JSON files to a JSON Schema with python3's jsonschema, as an editor would: one line a
// fault, "FILE: /POINTER: message"; exit status 1 with faults, 77 without the module.
constexpr const char* ValidateJson = R"(import json, sys
try:
    import jsonschema
except ImportError:
    sys.exit(77)
schema = json.load(open(sys.argv[1], encoding="utf-8"))
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)
faults = 0
for path in sys.argv[2:]:
    for error in validator.iter_errors(json.load(open(path, encoding="utf-8"))):
        faults += 1
        pointer = "/" + "/".join(str(part) for part in error.absolute_path)
        print(path + ": " + pointer + ": " + error.message)
sys.exit(1 if faults else 0)
)";

// Must stay equal to the number in the script's sys.exit for a missing module.
// ValidateWithJsonSchema also gives it when python3 cannot be started, so a caller has one value
// to test before it skips.
constexpr int NoJsonSchemaModule = 77;

// Debian's interpreter, where scripts/setup.sh installs python3-jsonschema, before whichever
// python3 comes first on PATH (a version manager's may lack the module).
std::string Python() {
    return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

// python3 -c ValidateJson SCHEMA FILE..., started without a shell; its output lands in `dir`.
AppProcess::Exit ValidateWithJsonSchema(const fs::path& schema, const std::vector<fs::path>& files,
                                        const fs::path& dir) {
    // With -c, Python sets sys.argv[0] to "-c", so the schema arrives as sys.argv[1] and the files
    // as sys.argv[2:], which is how ValidateJson reads them. The schema must therefore come first.
    std::vector<std::string> args{"-c", ValidateJson, schema.string()};
    for (const fs::path& file : files) args.push_back(file.string());
    try {
        return AppProcess(Python(), args, dir).Wait();
    } catch (const std::runtime_error&) {
        AppProcess::Exit exit;
        exit.status = NoJsonSchemaModule;  // no python3 at all
        return exit;
    }
}

}  // namespace

TEST(SceneTools, EverySceneOfTheRepositoryChecksClean) {
    TempDir dir;
    const std::vector<fs::path> scenes = RepositoryScenes();
    // Without this, a wrong source path would give an empty list, and the loop below would pass
    // without checking anything.
    ASSERT_GE(scenes.size(), 2u) << "the demo and the test fixture at least";
    for (const fs::path& scene : scenes) {
        const AppProcess::Exit r = RunAppToEnd({"--check", scene.string()}, dir.Path());
        EXPECT_EQ(r.status, 0) << scene << "\n" << r.out << r.err;
        EXPECT_THAT(r.out, HasSubstr("no problems")) << scene;
    }
}

TEST(SceneTools, ABrokenSceneIsListedByCheckAndRefusedAtStartWithTheSameLines) {
    TempDir dir;
    const fs::path scene = dir.Path() / "scene";
    fs::create_directories(scene / "assets");
    // This picture exists, so of the two images the scene declares only "shot" is missing, and
    // "logo" adds no problem to the count.
    WriteSolidPng((scene / "assets" / "logo.png").string(), 8, 8, 0xff0000ff);
    WriteFile(
        (scene / "scene.json").string(),
        "{\n"
        "  \"assets\": {\"images\": {\"logo\": \"logo.png\", \"shot\": \"shots/gone.png\"}},\n"
        "  \"objects\": [\n"
        "    {\"name\": \"Logo\", \"components\": [{\"type\": \"Image\", \"sprite\": \"logo\", "
        "\"colour\": \"#fff\"}]},\n"
        "    {\"name\": \"Bar\", \"components\": [{\"type\": \"AddonLoaderLoadingBar\", "
        "\"addonLoader\": \"Loader\"}]}\n"
        "  ]\n"
        "}\n");
    // Files are named inside the scene folder, as the scene writes its paths.
    const std::string file = "scene.json";
    const std::vector<std::string> expected = {
        file +
            ":2:53: /assets/images/shot: field 'assets.images.shot': asset file \"shots/gone.png\" "
            "not found",
        file +
            ":4:83: /objects/0/components/0/colour: object 'Logo', field 'Image.colour': unknown "
            "field",
        file +
            ":5:85: /objects/1/components/0/addonLoader: object 'Bar', field "
            "'AddonLoaderLoadingBar.addonLoader': "
            "no object 'Loader'",
        // What the bar's creation would refuse is refused here first.
        file +
            ":5:36: /objects/1/components/0: object 'Bar', field 'components[0]': "
            "AddonLoaderLoadingBar needs an Image on the same object",
    };

    const AppProcess::Exit check = RunAppToEnd({"--check", scene.string()}, dir.Path());
    // The check found what it was asked to look for, so its list is on standard output and the
    // status is 1. The starts below are refused with status 2 and give the same lines on standard
    // error.
    EXPECT_EQ(check.status, 1) << check.err;
    for (const std::string& line : expected) EXPECT_THAT(check.out, HasSubstr(line));
    // The lines are looked for one by one as substrings, so it is the count that shows there is no
    // fifth problem.
    EXPECT_THAT(check.out, HasSubstr(scene.string() + ": 4 problems"));

    // Every mode loads the scene the same way before it runs anything.
    for (const std::vector<std::string>& start :
         {std::vector<std::string>{scene.string(), "--screenshot", (dir.Path() / "x.png").string()},
          std::vector<std::string>{scene.string(), "--headless", "--fast", "--data-dir",
                                   (dir.Path() / "data").string()}}) {
        const AppProcess::Exit run = RunAppToEnd(start, dir.Path());
        EXPECT_EQ(run.status, 2) << start[1];
        for (const std::string& line : expected) EXPECT_THAT(run.err, HasSubstr(line)) << start[1];
        // The screenshot run must stop before it draws: a picture of a scene that was refused
        // would look like a success.
        EXPECT_FALSE(fs::exists(dir.Path() / "x.png"));
    }
}

TEST(SceneTools, CheckTellsEachMistakeOnceAtItsPlaceWithTheNameMeant) {
    // A fragment without the outer braces, which the cases add. It stays on one line because the
    // expected columns count through it: after the case's "{", the value for Portuguese starts at
    // column 58. Changing a name or path that stands before it moves that column.
    const std::string languages =
        R"("strings": {"English": "strings/en.json", "Portuguese": "strings/pt.json", )"
        R"("Indonesian": "strings/id.json"})";
    // Written for both English and Indonesian, so a strings problem in a case comes from
    // Portuguese alone. When pt.json lacks "open", two files have it and still one line is
    // expected.
    const std::string texts = "{\"title\": \"T\", \"install\": \"I\", \"open\": \"O\"}\n";
    const std::string page =
        R"("templates": [{"name": "Page", "components": [{"type": "CanvasGrup"}]}])";
    struct Case {
        const char* what;
        std::string scene;
        std::string pt;                  // strings/pt.json; "" for none
        std::vector<std::string> lines;  // every line --check prints before its count
    };
    for (const Case& c : std::vector<Case>{
             {"a missing strings file is one line, not one per text",
              "{" + languages + ",\n\"objects\": []}\n",
              "",
              {"scene.json:1:58: /strings/Portuguese: no strings file \"strings/pt.json\" in the "
               "scene folder"}},
             {"a strings file that is not JSON is told at its place, once",
              "{" + languages + ",\n\"objects\": []}\n",
              "{\n  \"title\": \"T\"\n  \"install\": \"I\"\n}\n",
              {"strings/pt.json:3:3: not valid JSON: syntax error while parsing object - "
               "unexpected string literal; expected '}'"}},
             {"a text one file lacks is one line, not one per file that has it",
              "{" + languages + ",\n\"objects\": []}\n",
              "{\"title\": \"T\", \"install\": \"I\"}",
              {"strings/pt.json:1:1: no text \"open\" for Portuguese (strings/en.json has it)"}},
             {"an unknown type in a template is told once for all its copies, with the type meant",
              "{" + page +
                  ",\n\"objects\": [{\"copyOf\": \"@Page\", \"name\": \"A\"}, {\"copyOf\": "
                  "\"@Page\", \"name\": \"B\"}]}\n",
              "",
              {"scene.json:1:57: /templates/0/components/0/type: object '@Page', field "
               "'components[0].type': unknown component type 'CanvasGrup'; did you mean "
               "'CanvasGroup'? (also for 'A', 'B')"}},
             {"a copy that fails is told once, not again for each copy inside it",
              R"({"templates": [{"name": "Label"}], "objects": [{"copyOf": "@Pgae", "name": "A", )"
              R"("children": [{"copyOf": "@Label", "name": "L"}]}]})"
              "\n",
              "",
              {"scene.json:1:59: /objects/0/copyOf: no template \"Pgae\" to copy (templates: "
               "Label)"}},
             {"a copy of a misspelt template list is told once, not again for what refers into it",
              R"({"templtes": [{"name": "Loader", "components": [{"type": "AddonLoader", )"
              R"("serverPath": "http://127.0.0.1:9"}], "children": [{"name": "Label"}]}],)"
              "\n"
              R"("objects": [{"copyOf": "@Loader", "name": "Loader"}, )"
              R"({"name": "Bar", "components": [{"type": "Image"}, )"
              R"({"type": "AddonLoaderLoadingBar", "addonLoader": "Loader"}]}, )"
              R"({"name": "Hint", "components": [{"type": "Button", "OnClick": )"
              R"([{"object": "Loader/Label", "call": "SetActive", "argument": false}]}]}]})"
              "\n",
              "",
              {"scene.json:2:24: /objects/0/copyOf: no template \"Loader\" to copy (templates: "
               "none)",
               "scene.json:1:14: /templtes: unknown member \"templtes\"; did you mean "
               "'templates'? (expected: $schema, values, strings, canvas, assets, templates, "
               "objects)"}},
             {"an unknown type near no other points to the list of types",
              "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Zebra\"}]}]}\n",
              "",
              {"scene.json:1:52: /objects/0/components/0/type: object 'A', field "
               "'components[0].type': unknown component type 'Zebra' (--list-types lists them)"}},
             {"a reference to an object near another's name is answered with that name",
              R"({"objects": [{"name": "Loader", "components": [{"type": "AddonLoader", )"
              R"("serverPath": "http://127.0.0.1:9"}]}, )"
              R"({"name": "Bar", "components": [{"type": "Image"}, )"
              R"({"type": "AddonLoaderLoadingBar", "addonLoader": "Lodaer"}]}]})"
              "\n",
              "",
              {"scene.json:1:210: /objects/1/components/1/addonLoader: object 'Bar', field "
               "'AddonLoaderLoadingBar.addonLoader': no object 'Lodaer'; did you mean 'Loader'?"}},
             {"a misspelt top-level member is told where it is, with every member there is",
              "{\"canvas\": [1080, 1920],\n  \"templtes\": []}\n",
              "",
              {"scene.json:2:15: /templtes: unknown member \"templtes\"; did you mean "
               "'templates'? (expected: $schema, values, strings, canvas, assets, templates, "
               "objects)"}},
             {"a syntax error is told once, at the token that does not fit",
              "{\n  \"canvas\": [1080, 1920]\n  \"objects\": []\n}\n",
              "",
              {"scene.json:3:3: not valid JSON: syntax error while parsing object - unexpected "
               "string literal; expected '}'"}},
             {"a syntax error at the end is told just after the last token",
              "{\n  \"objects\": [\n",
              "",
              {"scene.json:2:15: not valid JSON: syntax error while parsing value - unexpected "
               "end of input; expected '[', '{', or a literal"}},
         }) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that a pt.json written for one case cannot be found by the
        // next.
        TempDir dir;
        const fs::path scene = dir.Path() / "scene";
        fs::create_directories(scene / "strings");
        WriteFile((scene / "scene.json").string(), c.scene);
        WriteFile((scene / "strings" / "en.json").string(), texts);
        WriteFile((scene / "strings" / "id.json").string(), texts);
        // An empty text means that the file is not written at all, which is what the missing-file
        // case needs. An empty file would be a different mistake, one of JSON syntax.
        if (!c.pt.empty()) WriteFile((scene / "strings" / "pt.json").string(), c.pt);
        std::string expected;
        // Builds the whole output: the lines of the case, then the scene's path with the count.
        // One line ends in "1 problem", two end in "2 problems".
        for (const std::string& line : c.lines) expected += line + "\n";
        expected += scene.string() + ": " + std::to_string(c.lines.size()) + " problem" +
                    (c.lines.size() == 1 ? "" : "s") + "\n";

        const AppProcess::Exit check = RunAppToEnd({"--check", scene.string()}, dir.Path());
        EXPECT_EQ(check.status, 1) << check.err;
        // Compares the full text, unlike the substring checks of the test above, so a repeated,
        // additional or reordered line fails the case.
        EXPECT_EQ(check.out, expected);
    }
}

TEST(SceneTools, ASceneMayNameItsSchemaForEditors) {
    TempDir dir;
    const fs::path scene = dir.Path() / "scene";
    fs::create_directories(scene);
    // The schema file named here is not in the folder, and the check must still pass: "$schema" is
    // accepted as a member, and its target need not exist.
    WriteFile((scene / "scene.json").string(),
              "{\"$schema\": \"scene.schema.json\", \"objects\": [{\"name\": \"A\"}]}\n");
    const AppProcess::Exit check = RunAppToEnd({"--check", scene.string()}, dir.Path());
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_THAT(check.out, HasSubstr("no problems"));
}

TEST(SceneTools, ALoaderThatItsCreationWouldRefuseIsListedByCheckAndNoModeStartsIt) {
    // The add-on record's size and hash are held to their form before anything is created: a
    // run would otherwise go on with a loader that has no download worker.
    TempDir dir;
    const fs::path scene = dir.Path() / "scene";
    // Works on a copy of the fixture, which other tests use, so that the edit below does not touch
    // the repository.
    fs::copy(fs::path(ADDON_SOURCE_DIR) / "tests/fixtures/simple-scene", scene,
             fs::copy_options::recursive);
    std::string text = ReadAll(scene / "scene.json");
    // The closing quote and the comma are part of the search text, so it cannot match a longer
    // type name such as "AddonLoaderLoadingBar".
    const std::string loader = "\"type\": \"AddonLoader\",";
    // If the fixture were written with other spacing, find would give npos and replace would throw
    // std::out_of_range. The assertion ends the test first, with a plain failure.
    ASSERT_NE(text.find(loader), std::string::npos);
    // Puts the two bad fields right behind the type. The search text ends in a comma and so does
    // the inserted text, so the fields that follow in the fixture still join on as valid JSON.
    text.replace(text.find(loader), loader.size(),
                 loader + " \"modSha256\": \"not-a-hash\", \"modSize\": -5,");
    WriteFile((scene / "scene.json").string(), text);
    // The tap would start an install if the scene were let through, so the script mode has
    // something that could go wrong after a start.
    WriteFile((dir.Path() / "install.script").string(), "tap Canvas/Page/InstallButton\nwait 1\n");
    const std::vector<std::string> expected = {
        "field 'AddonLoader.modSha256': modSha256 must be 64 hexadecimal digits, not 'not-a-hash'",
        "field 'AddonLoader.modSize': modSize must be 0 (not given) or the file's size in bytes",
    };

    const AppProcess::Exit check = RunAppToEnd({"--check", scene.string()}, dir.Path());
    EXPECT_EQ(check.status, 1) << check.out << check.err;
    for (const std::string& line : expected) EXPECT_THAT(check.out, HasSubstr(line));
    EXPECT_THAT(check.out, HasSubstr("2 problems"));

    const std::vector<std::string> common = {"--fast", "--data-dir", (dir.Path() / "data").string(),
                                             "--device-root", (dir.Path() / "device").string()};
    // Taken by value because the common options are appended to each command line in the loop. The
    // mode's own option stays at index 1, where the trace reads it.
    for (std::vector<std::string> start :
         {std::vector<std::string>{scene.string(), "--headless"},
          std::vector<std::string>{scene.string(), "--script",
                                   (dir.Path() / "install.script").string()},
          std::vector<std::string>{scene.string(), "--screenshot", (dir.Path() / "x.png").string(),
                                   "--at", "1"}}) {
        SCOPED_TRACE(start[1]);
        start.insert(start.end(), common.begin(), common.end());
        const AppProcess::Exit run = RunAppToEnd(start, dir.Path());
        // The run has to end by its own exit with status 2. Checking the signal as well tells an
        // orderly refusal from a crash.
        EXPECT_EQ(run.signal, 0) << run.err;
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        for (const std::string& line : expected) EXPECT_THAT(run.err, HasSubstr(line));
        // This text would show that a loader had been started and had failed in the background,
        // even if the run then ended with the expected status.
        EXPECT_THAT(run.err, ::testing::Not(HasSubstr("Unobserved failure")));
        EXPECT_FALSE(fs::exists(dir.Path() / "x.png"));
    }
}

TEST(SceneTools, ListTypesCoversTheRegistryAndTheDocsAreItsMarkdown) {
    TempDir dir;
    const AppProcess::Exit text = RunAppToEnd({"--list-types"}, dir.Path());
    ASSERT_EQ(text.status, 0) << text.err;
    // Walks the registry linked into this test, so a new type, field or operation is looked for in
    // the app's listing without a change here.
    for (const SceneFile::ComponentType* type : SceneFile::BuiltInTypes().Types()) {
        // The line breaks on both sides hold the type to a whole line of its own, with its name
        // and its meaning. For fields, the space after the name keeps a longer name that starts
        // the same way from passing for it.
        EXPECT_THAT(text.out, HasSubstr("\n" + type->name + ": " + type->meaning + "\n"));
        for (const SceneFile::FieldEntry& field : type->fields) {
            EXPECT_THAT(text.out, HasSubstr("    " + field.name + " ")) << type->name;
        }
        for (const auto& [name, operation] : type->operations) {
            EXPECT_THAT(text.out, HasSubstr("    " + name)) << type->name;
        }
    }

    const AppProcess::Exit markdown =
        RunAppToEnd({"--list-types", "--format", "markdown"}, dir.Path());
    ASSERT_EQ(markdown.status, 0) << markdown.err;
    // The document has to equal the output byte for byte, so it is not to be edited by hand. A
    // change of wording belongs in the registered types, and the command in the message then
    // writes the document again.
    EXPECT_EQ(markdown.out, ReadAll(fs::path(ADDON_SOURCE_DIR) / "docs" / "components.md"))
        << "docs/components.md is out of date: build, then run\n"
           "  addon-app --list-types --format markdown > docs/components.md";
}

TEST(SceneTools, OptionsThatDoNotFit) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Covers an option without the scene it needs, a value that is not known, an option given
    // without the one it belongs to, and modes that exclude each other. All end with status 2 and
    // a message on standard error, before any scene is run.
    for (const Case& c : std::vector<Case>{
             {{"--check"}, "--check needs a SCENE_DIR"},
             {{"--list-types", "--format", "html"}, "--format"},
             {{ADDON_SOURCE_DIR "/examples/demo", "--format", "markdown"},
              "--format is for --list-types"},
             {{"--check", ADDON_SOURCE_DIR "/examples/demo", "--headless"}, "leave out --headless"},
             {{"--expand"}, "--expand needs a SCENE_DIR"},
             {{"--expand", ADDON_SOURCE_DIR "/examples/demo", "--headless"},
              "--expand runs no scene; leave out --headless"},
             {{"--expand", "--check", ADDON_SOURCE_DIR "/examples/demo"},
              "--expand and --check cannot go together: they are two runs"},
         }) {
        const AppProcess::Exit r = RunAppToEnd(c.args, dir.Path());
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
    // A directory that is no scene is a problem of the check, not of the command line.
    const AppProcess::Exit missing =
        RunAppToEnd({"--check", (dir.Path() / "nowhere").string()}, dir.Path());
    // Here the answer is a result of the check, with status 1 and its text on standard output. The
    // same mistake at a normal start gives status 2 and goes to standard error, as the SceneModes
    // tests show.
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.out, HasSubstr("no scene directory"));
}

TEST(SceneTools, ListTypesAsJsonSchemaIsTheSchemaInTheDocs) {
    TempDir dir;
    const AppProcess::Exit schema =
        RunAppToEnd({"--list-types", "--format", "json-schema"}, dir.Path());
    ASSERT_EQ(schema.status, 0) << schema.err;
    // The next test validates against the copy in docs, so this equality is what ties its result
    // to the schema the app gives out now. After a change to a type, write the document again with
    // the command in the message.
    EXPECT_EQ(schema.out, ReadAll(fs::path(ADDON_SOURCE_DIR) / "docs" / "scene.schema.json"))
        << "docs/scene.schema.json is out of date: build, then run\n"
           "  addon-app --list-types --format json-schema > docs/scene.schema.json";
}

TEST(SceneTools, EverySceneOfTheRepositoryHoldsToTheSchemaAndABrokenOneDoesNot) {
    TempDir dir;
    const fs::path docs = fs::path(ADDON_SOURCE_DIR) / "docs";
    std::vector<fs::path> scenes, strings;
    for (const fs::path& scene : RepositoryScenes()) {
        scenes.push_back(scene / "scene.json");
        // A scene need not have strings, and directory_iterator throws on a missing folder.
        // Everything found in such a folder is taken for a strings file and must be JSON.
        if (fs::is_directory(scene / "strings")) {
            for (const auto& entry : fs::directory_iterator(scene / "strings"))
                strings.push_back(entry.path());
        }
    }
    // With no files to read, the validator would find no faults and exit with 0, so an empty list
    // would pass unnoticed.
    ASSERT_FALSE(strings.empty()) << "the examples have strings files";
    const AppProcess::Exit good =
        ValidateWithJsonSchema(docs / "scene.schema.json", scenes, dir.Path());
    // This first run also finds out whether the validator can be used. The later runs call the
    // same interpreter and do not ask again, so this one has to stay in front.
    if (good.status == NoJsonSchemaModule)
        GTEST_SKIP() << "python3-jsonschema is not installed (scripts/setup.sh installs it)";
    EXPECT_EQ(good.status, 0) << good.out << good.err;
    const AppProcess::Exit goodStrings =
        ValidateWithJsonSchema(docs / "strings.schema.json", strings, dir.Path());
    EXPECT_EQ(goodStrings.status, 0) << goodStrings.out << goodStrings.err;

    // What an editor marks as the author types: a misspelt field, a value of the wrong kind, a
    // list too short, a text where a strings file holds texts. A value of "values" stands for
    // any kind, and a copy needs no name of its own.
    const fs::path broken = dir.Path() / "scene.json";
    WriteFile(broken.string(),
              R"({
  "$schema": "../docs/scene.schema.json",
  "values": {"size": 48},
  "templates": [{"name": "Label", "components": [{"type": "Text", "fontSize": "${size}"}]}],
  "objects": [
    {"name": "Logo", "components": [{"type": "Image", "colour": "#ffffff"},
                                    {"type": "Image", "raycastTarget": "yes"}]},
    {"copyOf": "@Label", "rect": {"sizeDelta": [300]}},
    {"name": "Title", "components": [{"type": "Txet"}]}
  ],
  "object": []
})");
    const fs::path brokenStrings = dir.Path() / "en.json";
    WriteFile(brokenStrings.string(), R"({"install": "Install", "count": 3})");
    const AppProcess::Exit bad =
        ValidateWithJsonSchema(docs / "scene.schema.json", {broken}, dir.Path());
    EXPECT_EQ(bad.status, 1) << bad.out << bad.err;
    const std::string at = broken.string() + ": ";
    // The pointer names the place where the schema failed. For an additional property that is the
    // object holding it, so 'colour' is reported at its component and 'object' at "/", the root.
    // For a wrong type or a short list it is the value itself. The texts are cut before the part
    // that would change with the schema, such as the list of type names.
    for (const std::string& line :
         {at + "/objects/0/components/0: Additional properties are not allowed ('colour' was",
          at + "/objects/0/components/1/raycastTarget: 'yes' is not of type 'boolean'",
          at + "/objects/1/rect/sizeDelta: [300] is too short",
          at + "/objects/2/components/0/type: 'Txet' is not one of",
          at + "/: Additional properties are not allowed ('object' was"}) {
        EXPECT_THAT(bad.out, HasSubstr(line));
    }
    // The script prints one line for each fault, so the five line ends mean that nothing else was
    // marked. In particular "${size}" passes where fontSize takes a number, and the copy of
    // "@Label" passes without a name.
    EXPECT_EQ(std::count(bad.out.begin(), bad.out.end(), '\n'), 5) << bad.out;
    const AppProcess::Exit badStrings =
        ValidateWithJsonSchema(docs / "strings.schema.json", {brokenStrings}, dir.Path());
    EXPECT_EQ(badStrings.status, 1) << badStrings.out << badStrings.err;
    EXPECT_THAT(badStrings.out,
                HasSubstr(brokenStrings.string() + ": /count: 3 is not of type 'string'"));
}

TEST(SceneTools, ExpandPrintsTheSceneFileWithItsValuesStringsAndCopiesWrittenOut) {
    TempDir dir;
    const fs::path scene = dir.Path() / "scene";
    fs::create_directories(scene / "assets");
    fs::create_directories(scene / "strings");
    // The input brings together what the expansion has to resolve: a placeholder that is a whole
    // value, one inside a longer text, a strings table, and a copy that changes both the rect and
    // one component of its template.
    WriteFile((scene / "scene.json").string(), R"({
  "values": {"coolDown": 7, "green": "#43a047", "site": "example.com"},
  "strings": {"English": "strings/en.json", "Portuguese": "strings/pt.json", "Indonesian": "strings/id.json"},
  "templates": [
    {"name": "Badge", "rect": {"sizeDelta": [200, 80]},
     "components": [{"type": "Image", "color": "${green}"}, {"type": "Text", "text": "Badge"},
                    {"type": "TextAutoSize"}, {"type": "TextLocalization"}]}
  ],
  "objects": [
    {"name": "Ads", "components": [{"type": "AdSettings", "interAdCoolDown": "${coolDown}",
                                    "configUrl": "https://${site}/keys.json"}]},
    {"name": "Hello", "copyOf": "@Badge", "rect": {"anchoredPosition": [0, 100]},
     "components": [{"type": "TextLocalization", "OnAwakeLocalizedTexts": "hello"}]}
  ]
})");
    // The placeholder is in a strings file, not in scene.json, and it has to be filled from the
    // scene's values all the same.
    WriteFile((scene / "strings" / "en.json").string(), R"({"hello": "Hello from ${site}"})");
    WriteFile((scene / "strings" / "pt.json").string(), R"({"hello": "Olá"})");
    WriteFile((scene / "strings" / "id.json").string(), R"({"hello": "Halo"})");

    const AppProcess::Exit expand = RunAppToEnd({"--expand", scene.string()}, dir.Path());
    ASSERT_EQ(expand.status, 0) << expand.out << expand.err;
    // "${coolDown}" alone becomes the number 7, not the text "7", while "${site}" is put into the
    // text around it. The copy keeps the template's sizeDelta and adds its own anchoredPosition;
    // its TextLocalization is merged into the template's component of that type instead of
    // becoming a fifth one. "values" and "strings" are gone, and the texts are now under
    // assets.localized, with the languages in the order the scene lists them. Layout and member
    // order count too, as the whole text is compared.
    EXPECT_EQ(expand.out, R"({
  "templates": [
    {
      "name": "Badge",
      "rect": {"sizeDelta": [200, 80]},
      "components": [
        {"type": "Image", "color": "#43a047"},
        {"type": "Text", "text": "Badge"},
        {"type": "TextAutoSize"},
        {"type": "TextLocalization"}
      ]
    }
  ],
  "objects": [
    {
      "name": "Ads",
      "components": [
        {
          "type": "AdSettings",
          "interAdCoolDown": 7,
          "configUrl": "https://example.com/keys.json"
        }
      ]
    },
    {
      "name": "Hello",
      "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, 100]},
      "components": [
        {"type": "Image", "color": "#43a047"},
        {"type": "Text", "text": "Badge"},
        {"type": "TextAutoSize"},
        {"type": "TextLocalization", "OnAwakeLocalizedTexts": "hello"}
      ]
    }
  ],
  "assets": {
    "localized": {
      "hello": [
        {"language": "English", "item": "Hello from example.com"},
        {"language": "Portuguese", "item": "Olá"},
        {"language": "Indonesian", "item": "Halo"}
      ]
    }
  }
}
)");

    // What it prints is a scene file that spells everything out: it loads as the original does.
    const fs::path spelt = dir.Path() / "spelt";
    // No strings folder is made here, so the expanded scene has to load from the texts written
    // into it.
    fs::create_directories(spelt / "assets");
    WriteFile((spelt / "scene.json").string(), expand.out);
    const AppProcess::Exit check = RunAppToEnd({"--check", spelt.string()}, dir.Path());
    EXPECT_EQ(check.status, 0) << check.out << check.err;
}

TEST(SceneTools, ExpandListsTheProblemsOfTheExpansionAsCheckDoes) {
    TempDir dir;
    const fs::path scene = dir.Path() / "scene";
    fs::create_directories(scene / "assets");
    // Both mistakes are at column 39: each object opens at column 15, and "copyOf" and "active"
    // are equally long. The first stops the copy of A, yet the missing value in B must still be
    // reported.
    WriteFile((scene / "scene.json").string(),
              "{\n"
              "  \"objects\": [{\"name\": \"A\", \"copyOf\": \"@Gone\"},\n"
              "              {\"name\": \"B\", \"active\": \"${shown}\"}]\n"
              "}\n");
    const AppProcess::Exit expand = RunAppToEnd({"--expand", scene.string()}, dir.Path());
    // When the expansion fails, the list of problems takes the place of the scene on standard
    // output. A caller who sends the output to a file has to look at the status before using it.
    EXPECT_EQ(expand.status, 1) << expand.out << expand.err;
    EXPECT_THAT(expand.out, HasSubstr("scene.json:2:39: /objects/0/copyOf: no template \"Gone\""));
    EXPECT_THAT(expand.out, HasSubstr("scene.json:3:39: /objects/1/active: no value \"shown\""));
    EXPECT_THAT(expand.out, HasSubstr(scene.string() + ": 2 problems"));
}
