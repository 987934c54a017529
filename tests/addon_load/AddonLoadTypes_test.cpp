// What a scene's add-on loader would fail at on the phone is a problem of the scene: a serverPath
// no download can use, a packaged add-on that is not in the assets folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "scene/SceneTestKit.h"
#include "support/Files.h"
#include "system/AllTypes.h"

using namespace SceneTests;
using ::testing::HasSubstr;

namespace {

// Writes the scene into dir and loads it. The problems come out of the SceneLoadError that the
// loader throws; an empty vector means the load succeeded. Any other exception passes through and
// fails the test.
std::vector<SceneFile::SceneProblem> ProblemsOf(const SceneDir& dir, const std::string& text) {
    dir.WriteScene(text);
    try {
        SceneFile::SceneLoader(SceneFile::BuiltInTypes())
            .LoadDirectory(dir.Dir().string(), nullptr);
    } catch (const SceneFile::SceneLoadError& e) {
        return e.Problems();
    }
    return {};
}

// fields goes in right after a comma, so it must hold at least one JSON member and end without a
// comma. The closing brackets end the component, its list, the object, the object list and the
// scene, in that order.
std::string LoaderScene(const std::string& fields) {
    return R"({"objects": [{"name": "Loader", "components": [{"type": "AddonLoader", )" + fields +
           "}]}]}";
}

}  // namespace

TEST(AddonLoadTypes, AServerPathNoDownloadCanUseIsAProblemAtTheField) {
    struct Case {
        std::string fields;
        std::string problem;  // "" when the scene loads
    };
    // An address is checked even while isLoadFromServer is false, as the second row without a
    // scheme shows; only an empty one is then allowed. The last two rows show that
    // isLoadFromServer is true when left out and that a missing serverPath counts as empty.
    for (const Case& c : std::vector<Case>{
             {R"("serverPath": "https://example.com/files")", ""},
             {R"("serverPath": "file:///srv/files")", ""},
             {R"("serverPath": "", "isLoadFromServer": false)", ""},
             // The demo's way: an address for later, the add-on packaged for now.
             {R"("serverPath": "https://example.com/files", "isLoadFromServer": false)", ""},
             {R"("serverPath": "example.com/files")",
              "serverPath needs an address with the scheme http, https or file and, for http and "
              "https, a host (like http://127.0.0.1:8000/files), got 'example.com/files'"},
             {R"("serverPath": "example.com/files", "isLoadFromServer": false)",
              "got 'example.com/files'"},
             {R"("serverPath": "http:///files")", "got 'http:///files'"},
             {R"("serverPath": "https://example.com/files/")",
              "serverPath must not end in \"/\" (the add-on is asked for at serverPath/ModName), "
              "got 'https://example.com/files/'"},
             {R"("serverPath": "")", "serverPath is empty while isLoadFromServer is true"},
             {R"("isLoadFromServer": true)", "serverPath is empty while isLoadFromServer is true"},
         }) {
        SCOPED_TRACE(c.fields);
        SceneDir dir;
        const auto problems = ProblemsOf(dir, LoaderScene(c.fields));
        if (c.problem.empty()) {
            // The message is built only when the check fails, that is when there is a first
            // problem; on an empty vector front() is not reached.
            EXPECT_TRUE(problems.empty()) << problems.front().Text();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].field, "AddonLoader.serverPath");
        EXPECT_THAT(problems[0].reason, HasSubstr(c.problem));
    }
}

TEST(AddonLoadTypes, APackagedAddonMissingFromTheAssetsIsAProblemAtTheNameThatGivesIt) {
    struct Case {
        std::string page, loader;
        std::string field;  // "" when the scene loads
    };
    for (const Case& c : std::vector<Case>{
             {"", "pack.mcaddon", ""},
             {"pack.mcaddon", "", ""},
             {"", "gone.mcaddon", "AddonLoader.ModName"},
             // A loader without a name of its own copies the page's.
             {"gone.mcaddon", "", "AddonPageInformation.modName"},
             {"", "packs/gone.mcpack", "AddonLoader.ModName"},
         }) {
        SCOPED_TRACE(c.page + " / " + c.loader);
        SceneDir dir;
        // Two bytes are no readable archive, yet the scene loads: at this point the asset has only
        // to exist, its content is not looked at.
        TestSupport::WriteFile((dir.Assets() / "pack.mcaddon").string(), "PK");
        const auto problems = ProblemsOf(dir, R"({"objects": [
            {"name": "Info", "components": [{"type": "AddonPageInformation", "modName": ")" +
                                                  c.page + R"("}]},
            {"name": "Loader", "components": [{"type": "AddonLoader", "isLoadFromServer": false,
              "ModName": ")" + c.loader + R"("}]}]})");
        if (c.field.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front().Text();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].field, c.field);
        // In the failing rows just one of the two names is set, so this picks the one the message
        // must quote.
        const std::string name = c.page.empty() ? c.loader : c.page;
        EXPECT_THAT(problems[0].reason,
                    HasSubstr("the add-on is copied from the packaged assets (isLoadFromServer is "
                              "false), but asset file \"" +
                              name + "\" not found in "));
    }
    // Downloaded, it needs no packaged file.
    SceneDir dir;
    // isLoadFromServer is left out and so true, which makes the missing gone.mcaddon no problem
    // here.
    EXPECT_TRUE(ProblemsOf(dir, LoaderScene(R"("serverPath": "https://example.com",
                                                "ModName": "gone.mcaddon")"))
                    .empty());
}
