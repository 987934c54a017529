// The runs for scene authors: --check lists every problem of a scene with its place, the app's
// start refuses the same scene with the same lines, every scene of the repository passes, and
// --list-types is the reference that docs/components.md holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/registry/BuiltInTypes.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/PngFiles.h"
#include "support/TempDir.h"

using namespace TestSupport;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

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
        if (!fs::is_directory(source / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(source / top)) {
            if (entry.path().filename() == "scene.json")
                scenes.push_back(entry.path().parent_path());
        }
    }
    return scenes;
}

}  // namespace

TEST(SceneTools, EverySceneOfTheRepositoryChecksClean) {
    TempDir dir;
    const std::vector<fs::path> scenes = RepositoryScenes();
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
    EXPECT_EQ(check.status, 1) << check.err;
    for (const std::string& line : expected) EXPECT_THAT(check.out, HasSubstr(line));
    EXPECT_THAT(check.out, HasSubstr(scene.string() + ": 4 problems"));

    // Every mode loads the scene the same way before it runs anything.
    for (const std::vector<std::string>& start :
         {std::vector<std::string>{scene.string(), "--screenshot", (dir.Path() / "x.png").string()},
          std::vector<std::string>{scene.string(), "--headless", "--fast", "--data-dir",
                                   (dir.Path() / "data").string()}}) {
        const AppProcess::Exit run = RunAppToEnd(start, dir.Path());
        EXPECT_EQ(run.status, 2) << start[1];
        for (const std::string& line : expected) EXPECT_THAT(run.err, HasSubstr(line)) << start[1];
        EXPECT_FALSE(fs::exists(dir.Path() / "x.png"));
    }
}

TEST(SceneTools, CheckTellsEachMistakeOnceAtItsPlaceWithTheNameMeant) {
    const std::string languages =
        R"("strings": {"English": "strings/en.json", "Portuguese": "strings/pt.json", )"
        R"("Indonesian": "strings/id.json"})";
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
             {"an unknown type near no other points to the list of types",
              "{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": \"Zebra\"}]}]}\n",
              "",
              {"scene.json:1:52: /objects/0/components/0/type: object 'A', field "
               "'components[0].type': unknown component type 'Zebra' (--list-types lists them)"}},
             {"a reference to an object near another's name is answered with that name",
              R"({"objects": [{"name": "Loader", "components": [{"type": "AddonLoader"}]}, )"
              R"({"name": "Bar", "components": [{"type": "Image"}, )"
              R"({"type": "AddonLoaderLoadingBar", "addonLoader": "Lodaer"}]}]})"
              "\n",
              "",
              {"scene.json:1:174: /objects/1/components/1/addonLoader: object 'Bar', field "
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
        TempDir dir;
        const fs::path scene = dir.Path() / "scene";
        fs::create_directories(scene / "strings");
        WriteFile((scene / "scene.json").string(), c.scene);
        WriteFile((scene / "strings" / "en.json").string(), texts);
        WriteFile((scene / "strings" / "id.json").string(), texts);
        if (!c.pt.empty()) WriteFile((scene / "strings" / "pt.json").string(), c.pt);
        std::string expected;
        for (const std::string& line : c.lines) expected += line + "\n";
        expected += scene.string() + ": " + std::to_string(c.lines.size()) + " problem" +
                    (c.lines.size() == 1 ? "" : "s") + "\n";

        const AppProcess::Exit check = RunAppToEnd({"--check", scene.string()}, dir.Path());
        EXPECT_EQ(check.status, 1) << check.err;
        EXPECT_EQ(check.out, expected);
    }
}

TEST(SceneTools, ASceneMayNameItsSchemaForEditors) {
    TempDir dir;
    const fs::path scene = dir.Path() / "scene";
    fs::create_directories(scene);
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
    fs::copy(fs::path(ADDON_SOURCE_DIR) / "tests/fixtures/simple-scene", scene,
             fs::copy_options::recursive);
    std::string text = ReadAll(scene / "scene.json");
    const std::string loader = "\"type\": \"AddonLoader\",";
    ASSERT_NE(text.find(loader), std::string::npos);
    text.replace(text.find(loader), loader.size(),
                 loader + " \"modSha256\": \"not-a-hash\", \"modSize\": -5,");
    WriteFile((scene / "scene.json").string(), text);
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
    for (std::vector<std::string> start :
         {std::vector<std::string>{scene.string(), "--headless"},
          std::vector<std::string>{scene.string(), "--script",
                                   (dir.Path() / "install.script").string()},
          std::vector<std::string>{scene.string(), "--screenshot", (dir.Path() / "x.png").string(),
                                   "--at", "1"}}) {
        SCOPED_TRACE(start[1]);
        start.insert(start.end(), common.begin(), common.end());
        const AppProcess::Exit run = RunAppToEnd(start, dir.Path());
        EXPECT_EQ(run.signal, 0) << run.err;
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        for (const std::string& line : expected) EXPECT_THAT(run.err, HasSubstr(line));
        EXPECT_THAT(run.err, ::testing::Not(HasSubstr("Unobserved failure")));
        EXPECT_FALSE(fs::exists(dir.Path() / "x.png"));
    }
}

TEST(SceneTools, ListTypesCoversTheRegistryAndTheDocsAreItsMarkdown) {
    TempDir dir;
    const AppProcess::Exit text = RunAppToEnd({"--list-types"}, dir.Path());
    ASSERT_EQ(text.status, 0) << text.err;
    for (const SceneFile::ComponentType* type : SceneFile::BuiltInTypes().Types()) {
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
    for (const Case& c : std::vector<Case>{
             {{"--check"}, "--check needs a SCENE_DIR"},
             {{"--list-types", "--format", "html"}, "--format"},
             {{ADDON_SOURCE_DIR "/examples/demo", "--format", "markdown"},
              "--format is for --list-types"},
             {{"--check", ADDON_SOURCE_DIR "/examples/demo", "--headless"}, "leave out --headless"},
         }) {
        const AppProcess::Exit r = RunAppToEnd(c.args, dir.Path());
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
    // A directory that is no scene is a problem of the check, not of the command line.
    const AppProcess::Exit missing =
        RunAppToEnd({"--check", (dir.Path() / "nowhere").string()}, dir.Path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.out, HasSubstr("no scene directory"));
}
