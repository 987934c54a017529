// The scene loader on real files: what a good scene builds, and the errors of broken ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "addon_load/AddonLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/SceneLoadError.h"
#include "scene/SceneTestKit.h"
#include "support/CaseNames.h"

using namespace SceneTests;

namespace {

// A scene with one object of the given components (a JSON list) and children.
std::string OneObject(const std::string& components, const std::string& extra = "") {
    // `extra` lands directly behind the component list, inside the same object, so it has to begin
    // with a comma, as in `, "active": false`. The object is called Canvas, which is why the table
    // of broken scenes expects that path for its component errors.
    return R"({"objects": [{"name": "Canvas", "components": )" + components + extra + "}]}";
}

}  // namespace

TEST(SceneLoader, BuildsTreeRectsComponentsAndAssets) {
    SceneDir dir;
    // Width and height differ, so that a loader which swapped them would be caught by the sprite
    // checks below.
    dir.WritePng("images/logo.png", 8, 6);
    // The scene mixes the accepted spellings of a value: a colour as hex text and as a list of
    // numbers, a language by name and by number, and a localized list given by the name of its
    // asset.
    auto scene = dir.Load(R"({
      "canvas": [720, 1280],
      "assets": {"images": {"logo": "images/logo.png"},
                 "curves": {"ease": [{"time": 0, "value": 0}, {"time": 1, "value": 1, "inTangent": 2}]},
                 "localized": {"hello": [{"language": "English", "item": "Hi"}, {"language": 28, "item": "Oi"},
                                         {"language": "Indonesian", "item": "Hai"}]}},
      "objects": [
        {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "children": [
           {"name": "Bar", "active": false,
            "rect": {"anchoredPosition": [10, -20], "sizeDelta": [300, 40], "pivot": [0, 1], "rotationZ": 15},
            "components": [{"type": "Image", "sprite": "logo", "color": "#ff800080", "filled": true,
                            "fillMethod": "Radial360", "fillAmount": 1.7},
                           {"type": "CanvasGroup", "alpha": 0.25, "blocksRaycasts": false}]},
           {"name": "Title", "components": [{"type": "Text", "text": "Hello", "fontSize": 50,
                                             "alignment": "Right", "color": [0, 0.5, 1]}]}
         ]},
        {"name": "Loader", "components": [{"type": "AddonLoader", "serverPath": "https://files.example",
                                            "isLoadFromServer": true, "ModName": "pack.mcaddon",
                                            "connectionErrorMessageBoxLocalizedStrings": "hello"}]}
      ]})");

    EXPECT_EQ(scene->CanvasSize(), Engine::Vector2(720, 1280));
    // Loading builds the objects and fills in their fields but does not create the scene; that is
    // left to the caller.
    EXPECT_FALSE(scene->IsCreated());
    // Bar is inactive, and its path must still lead to it: the lookup does not pass over objects
    // that are switched off.
    Engine::GameObject* bar = scene->Find("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_EQ(bar->Transform().anchoredPosition, Engine::Vector2(10, -20));
    EXPECT_EQ(bar->Transform().pivot, Engine::Vector2(0, 1));
    EXPECT_FLOAT_EQ(bar->Transform().rotationZ, 15);
    auto& image = bar->RequireComponent<Engine::Image>("Image");
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->width, 8);
    EXPECT_EQ(image.sprite->height, 6);
    // The scene gives the path relative to its assets folder; the loaded sprite must carry the
    // full one, which does not depend on the working directory.
    EXPECT_TRUE(std::filesystem::path(image.sprite->path).is_absolute());
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);  // clamped by the widget's own setter
    EXPECT_EQ(image.fillMethod, Engine::Image::FillMethod::Radial360);
    // The hex text is read as red, green, blue, alpha. In #ff800080 both green and alpha are 80,
    // which is 128 of 255, and blue between them is 00, so a part read from the wrong place shows
    // up.
    EXPECT_NEAR(image.color.g, 128 / 255.0, 1e-6);
    EXPECT_NEAR(image.color.a, 128 / 255.0, 1e-6);
    EXPECT_FALSE(bar->RequireComponent<Engine::CanvasGroup>("CanvasGroup").blocksRaycasts);
    auto& title = scene->Find("Canvas/Title")->RequireComponent<Engine::Text>("Text");
    EXPECT_EQ(title.text, "Hello");
    EXPECT_EQ(title.alignment, Engine::Text::Align::Right);
    // The scene gives three numbers for this colour; the missing alpha becomes 1, which is opaque.
    EXPECT_EQ(title.color, (Engine::Color{0, 0.5f, 1, 1}));

    auto& loader = scene->Find("Loader")->RequireComponent<AddonLoad::AddonLoader>("AddonLoader");
    EXPECT_EQ(loader.serverPath, "https://files.example");
    EXPECT_TRUE(loader.isLoadFromServer);
    EXPECT_EQ(loader.ModName(), "pack.mcaddon");
    // The field holds just the text "hello" in the scene. The loader has to replace it with the
    // three items of the localized asset of that name.
    ASSERT_EQ(loader.connectionErrorMessageBoxLocalizedStrings.size(), 3u);
    // This item gives its language as the number 28 where its neighbours use a name; both forms
    // end up as a LanguageId.
    EXPECT_EQ(loader.connectionErrorMessageBoxLocalizedStrings[1].Language,
              Language::LanguageId::Portuguese);
    EXPECT_EQ(loader.connectionErrorMessageBoxLocalizedStrings[1].Item, "Oi");
    EXPECT_EQ(Probe::created, 0);
}

TEST(SceneLoader, ReferencesResolveForwardsRelativelyAndIntoTemplates) {
    SceneDir dir;
    // A names B/C before B appears in the file, so references can be resolved only once the whole
    // tree stands. A path beginning with "./" or "../" starts from the object that holds the
    // component, "@" starts at a template, and a name after ":" picks the component type.
    auto scene = dir.Load(R"({
      "templates": [{"name": "Row", "components": [{"type": "Probe", "other": "./Icon", "image": "./Icon:Image"}],
                     "children": [{"name": "Icon", "components": [{"type": "Image"}]}]}],
      "objects": [
        {"name": "A", "components": [{"type": "Probe", "other": "B/C", "image": "B/C", "list": [1, 2, 3],
                                      "curve": [{"time": 0, "value": 2}]}]},
        {"name": "B", "children": [{"name": "C", "components": [{"type": "Image"},
                                                                {"type": "Probe", "other": "../..", "label": "x"}]}]},
        {"name": "D", "components": [{"type": "Probe", "other": "@Row/Icon"}]}
      ]})");
    auto& a = scene->Find("A")->RequireComponent<Probe>("Probe");
    EXPECT_EQ(a.other, scene->Find("B/C"));
    // The path "B/C" has no ":Image" behind it. The type of the field decides: a GameObject
    // pointer gets the object, an Image pointer gets the Image on that object.
    EXPECT_EQ(a.image, scene->Find("B/C")->GetComponent<Engine::Image>());
    EXPECT_EQ(a.list, (std::vector<int>{1, 2, 3}));
    // With a single key the curve is constant, so at time 5, well past the key at 0, it still
    // gives 2.
    EXPECT_FLOAT_EQ(a.curve.Evaluate(5), 2);
    // Two steps up from B/C: the first leads to B, the second to the root of the scene, which is a
    // valid target although it has no name in the file.
    EXPECT_EQ(scene->Find("B/C")->RequireComponent<Probe>("Probe").other, &scene->Root());
    Engine::GameObject* row = scene->FindTemplate("Row");
    ASSERT_NE(row, nullptr);
    // A reference from a normal object into a template points at the template's own part; loading
    // makes no copy for it.
    EXPECT_EQ(scene->Find("D")->RequireComponent<Probe>("Probe").other, row->Find("Icon"));
    // Inside a template, "./Icon" is resolved against the template itself. Copies get their own
    // targets later, when the template is instantiated.
    auto& rowProbe = row->RequireComponent<Probe>("Probe");
    EXPECT_EQ(rowProbe.other, row->Find("Icon"));
    EXPECT_EQ(rowProbe.image, row->Find("Icon")->GetComponent<Engine::Image>());
}

TEST(SceneLoader, WiringCallsOperationsWithFixedOrEventArguments) {
    SceneDir dir;
    // Close has two calls: one hides Panel, the other makes Panel's Probe raise OnNumber. That
    // event has two calls in turn. Target's has no argument, so it receives the event's value, 7;
    // Label's has the fixed argument "raised", which is used in place of the number.
    auto scene = dir.Load(R"({"objects": [
      {"name": "Panel", "components": [{"type": "Probe", "number": 7, "OnNumber": [
         {"object": "Target", "call": "Probe.SetNumber"},
         {"object": "Label", "call": "Text.SetText", "argument": "raised"}]}]},
      {"name": "Target", "components": [{"type": "Probe"}]},
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "Close", "components": [{"type": "Image"}, {"type": "Button", "OnClick": [
         {"object": "Panel", "call": "SetActive", "argument": false},
         {"object": "Panel", "call": "Probe.Raise"}]}]}
    ]})");
    // A loaded scene is not created yet, so a frame is run before the button is clicked.
    scene->Frame(0.02f);
    scene->Find("Close")->RequireComponent<Engine::Button>("Button").Click();
    // Shows that the fixed argument false reached SetActive, although the click itself carries no
    // value.
    EXPECT_FALSE(scene->Find("Panel")->ActiveSelf());
    EXPECT_EQ(scene->Find("Target")->RequireComponent<Probe>("Probe").number, 7);
    EXPECT_EQ(scene->Find("Label")->RequireComponent<Engine::Text>("Text").text, "raised");
}

TEST(SceneLoader, WiringInsideATemplatePointsAtEachCopy) {
    SceneDir dir;
    // The wiring names its target by the full template path, @Box/Body, and not relative to the
    // button. Even so, it has to be turned towards the matching part of a copy.
    auto scene = dir.Load(R"({
      "templates": [{"name": "Box", "children": [
        {"name": "Body"},
        {"name": "Close", "components": [{"type": "Image"}, {"type": "Button", "OnClick": [
          {"object": "@Box/Body", "call": "SetActive", "argument": false}]}]}]}],
      "objects": [{"name": "Holder"}]})");
    scene->Frame(0.02f);
    // Both copies exist before the click, so that a target shared between them, or left in the
    // template, would show up in the checks below.
    Engine::GameObject& first =
        scene->Instantiate(*scene->FindTemplate("Box"), *scene->Find("Holder"));
    Engine::GameObject& second =
        scene->Instantiate(*scene->FindTemplate("Box"), *scene->Find("Holder"));
    first.Find("Close")->RequireComponent<Engine::Button>("Button").Click();
    // The click on the first copy may hide the first copy's Body alone. Had the wiring kept its
    // target from the file, the template's Body would be hidden and this one would still be
    // active.
    EXPECT_FALSE(first.Find("Body")->ActiveSelf());
    EXPECT_TRUE(second.Find("Body")->ActiveSelf());
    EXPECT_TRUE(scene->FindTemplate("Box")->Find("Body")->ActiveSelf());
}

TEST(SceneLoader, NothingOfAFailedLoadRuns) {
    SceneDir dir;
    // The counter is static and outlives a test, so it is set back here; otherwise probes created
    // by earlier tests in the same process would be counted.
    Probe::created = 0;
    // A is valid and comes before the faulty B. A loader that created components as it read them
    // would have created A's Probe by the time it met "many".
    EXPECT_THROW(dir.Load(R"({"objects": [{"name": "A", "components": [{"type": "Probe"}]},
                                          {"name": "B", "components": [{"type": "Probe", "number": "many"}]}]})"),
                 SceneFile::SceneLoadError);
    EXPECT_EQ(Probe::created, 0);
}

TEST(SceneLoader, MissingDirectoryOrFile) {
    SceneDir dir;
    try {
        // LoadDirectory is called directly, because this test needs a folder that does not exist,
        // and the next step one that holds no scene file.
        SceneFile::SceneLoader(TestTypes())
            .LoadDirectory((dir.Dir() / "nowhere").string(), nullptr);
        FAIL() << "loaded a missing directory";
    } catch (const SceneFile::SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("no scene directory"), std::string::npos) << e.what();
    }
    try {
        SceneFile::SceneLoader(TestTypes()).LoadDirectory(dir.Dir().string(), nullptr);
        FAIL() << "loaded a directory without scene.json";
    } catch (const SceneFile::SceneLoadError& e) {
        // Here the error names the file by its full path, unlike the errors inside a scene file,
        // which are expected to name it as plain "scene.json".
        EXPECT_EQ(e.File(), (dir.Dir() / "scene.json").string());
    }
}

TEST(SceneLoader, TakesTheSchemaThatEditorsCheckTheFileWith) {
    SceneDir dir;
    // Other unknown members at the top level are refused, so "$schema" has to be let through by
    // name. Its value still has to be a text: the table below has a case with a number.
    auto scene =
        dir.Load(R"({"$schema": "../docs/scene.schema.json", "objects": [{"name": "A"}]})");
    EXPECT_NE(scene->Find("A"), nullptr);
}

// ---- Broken scene files: each names the object path, the field and why. ----

struct BrokenCase {
    // Labels the case in failure messages, and the test's name is made from it. GoogleTest wants
    // parameter names to be unique within a suite, so two rows must not share a label.
    const char* what;
    std::string scene;
    // Empty when the fault lies outside any named object, and starting with "@" inside a template.
    // A fault in an object's own entry is reported under its parent: the unknown member of B is
    // found at A, in children[0].kids.
    std::string objectPath;
    // Compared in full. A fault in a component's field is written as type and field, such as
    // Probe.list[1]; when the type itself is missing or unknown, the position is used instead,
    // such as components[0].type.
    std::string field;
    std::string reason;  // a fragment of the reason
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenScene : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenScene, NamesFileObjectAndField) {
    const BrokenCase& c = GetParam();
    SceneDir dir;
    dir.WritePng("images/logo.png");
    // Has the ending of a PNG but not the content, so that a check of the file name alone would
    // let it pass.
    TestSupport::WriteFile((dir.Assets() / "notes.png").string(), "not an image at all, just text");
    // A real image that lies outside the assets folder. Because the file exists, the refusal of
    // "../outside.png" has to come from where it lies and not from a failed search.
    TestSupport::WriteSolidPng((dir.Dir() / "outside.png").string(), 2, 2, 0xffffffff);
    // The path "link.png" looks harmless as text, without ".." or a leading slash. It is only by
    // following the link that the loader can tell that the image lies outside the assets folder.
    std::filesystem::create_symlink(dir.Dir() / "outside.png", dir.Assets() / "link.png");
    try {
        // FAIL() leaves the test function at once and throws no SceneLoadError, so a scene that
        // loads by mistake is reported here and does not reach the checks in the handler.
        dir.Load(c.scene);
        FAIL() << c.what << ": loaded";
    } catch (const SceneFile::SceneLoadError& e) {
        // Named inside the scene folder, as the author writes paths in it.
        EXPECT_EQ(e.File(), "scene.json") << c.what;
        // Path and field must match exactly, since an author uses them to find the spot. The
        // reason is matched by a fragment, so its wording can grow without breaking the table.
        EXPECT_EQ(e.ObjectPath(), c.objectPath) << c.what << ": " << e.what();
        EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
        EXPECT_NE(std::string(e.what()).find(e.File()), std::string::npos);
    }
}

// Rows run from the text as a whole through objects, component fields, references, assets and
// wiring to faults deep in a tree. To add one, break a single thing and give the path, the field
// and a telling part of the reason. The wiring rows differ in what the event supplies: a click
// carries no value, so SetActive without an argument is refused, while OnModLoadEnd is refused for
// Text.SetText because what it passes is not a text.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenScene,
    ::testing::Values(
        BrokenCase{"not JSON", "{\"objects\": [", "", "", "not valid JSON"},
        // Escaped the loader as the JSON library's own error (found by the scene file fuzzer).
        BrokenCase{"number beyond any type", R"({"canvas": [1e999999, 1]})", "", "",
                   "number overflow"},
        BrokenCase{"member twice", R"({"objects": [], "objects": []})", "", "",
                   "\"objects\" appears twice"},
        BrokenCase{"unknown top-level member", R"({"object": []})", "", "",
                   "unknown member \"object\""},
        BrokenCase{"bad canvas", R"({"canvas": [1080]})", "", "canvas", "[x, y]"},
        BrokenCase{"schema that is no address", R"({"$schema": 7})", "", "$schema",
                   "expected a text"},
        BrokenCase{"object without name", R"({"objects": [{"active": true}]})", "", "objects[0]",
                   "missing member \"name\""},
        BrokenCase{"slash in a name", R"({"objects": [{"name": "a/b"}]})", "", "objects[0]",
                   "no '/'"},
        BrokenCase{"siblings of one name", R"({"objects": [{"name": "A"}, {"name": "A"}]})", "",
                   "objects[1]", "already named \"A\""},
        BrokenCase{"unknown object member",
                   R"({"objects": [{"name": "A", "children": [{"name": "B", "kids": []}]}]})", "A",
                   "children[0].kids", "unknown member \"kids\""},
        BrokenCase{"unknown component type", OneObject(R"([{"type": "Imgae"}])"), "Canvas",
                   "components[0].type", "unknown component type 'Imgae'"},
        BrokenCase{"component without type", OneObject(R"([{"color": "#fff"}])"), "Canvas",
                   "components[0]", "missing member \"type\""},
        BrokenCase{"unknown field", OneObject(R"([{"type": "Image", "colour": "#ffffff"}])"),
                   "Canvas", "Image.colour", "unknown field; did you mean 'color'?"},
        BrokenCase{"unknown field near no other",
                   OneObject(R"([{"type": "Image", "shade": "#ffffff"}])"), "Canvas", "Image.shade",
                   "Image has: color, raycastTarget"},
        BrokenCase{"wrong kind", OneObject(R"([{"type": "Image", "raycastTarget": "yes"}])"),
                   "Canvas", "Image.raycastTarget", "expected a boolean, found a text \"yes\""},
        BrokenCase{"bad colour", OneObject(R"([{"type": "Text", "color": "#12345"}])"), "Canvas",
                   "Text.color", "#rrggbb"},
        BrokenCase{"colour part out of range",
                   OneObject(R"([{"type": "Text", "color": [1, 2, 0]}])"), "Canvas", "Text.color",
                   "0..1"},
        BrokenCase{"unknown enum value",
                   OneObject(R"([{"type": "Image", "fillMethod": "Diagonal"}])"), "Canvas",
                   "Image.fillMethod", "one of: Horizontal, Vertical, Radial360"},
        BrokenCase{"fraction for a whole number",
                   OneObject(R"([{"type": "Probe", "number": 2.5}])"), "Canvas", "Probe.number",
                   "whole number"},
        BrokenCase{"bad list item", OneObject(R"([{"type": "Probe", "list": [1, "two"]}])"),
                   "Canvas", "Probe.list[1]", "expected a number"},
        BrokenCase{"unknown image asset", OneObject(R"([{"type": "Image", "sprite": "logo2"}])"),
                   "Canvas", "Image.sprite", "no image asset \"logo2\""},
        BrokenCase{"unknown localized asset",
                   OneObject(R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files",
                   "noAccsesMessageBoxLocalizedStrings": "nope"}])"),
                   "Canvas", "AddonLoader.noAccsesMessageBoxLocalizedStrings",
                   "no localized asset \"nope\""},
        BrokenCase{
            "unknown language",
            OneObject(
                R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "unknownErrorMessageBoxLocalizedStrings":
                   [{"language": "Klingon", "item": "x"}]}])"),
            "Canvas", "AddonLoader.unknownErrorMessageBoxLocalizedStrings[0].language",
            "unknown language \"Klingon\""},
        BrokenCase{"missing reference", OneObject(R"([{"type": "Probe", "other": "Canvas/Nope"}])"),
                   "Canvas", "Probe.other", "no object 'Canvas/Nope'"},
        BrokenCase{"reference without the component",
                   OneObject(R"([{"type": "Probe", "image": "Canvas"}])"), "Canvas", "Probe.image",
                   "has no Image"},
        BrokenCase{"reference of the wrong type", OneObject(R"([{"type": "Text"}, {"type": "Probe",
                   "image": "Canvas:Text"}])"),
                   "Canvas", "Probe.image", "is not a Image"},
        BrokenCase{"missing asset file", R"({"assets": {"images": {"logo": "images/gone.png"}}})",
                   "", "assets.images.logo", "not found"},
        BrokenCase{"asset path climbing out",
                   R"({"assets": {"images": {"logo": "../outside.png"}}})", "",
                   "assets.images.logo", "outside the assets folder"},
        BrokenCase{"absolute asset path", R"({"assets": {"sounds": {"tap": "/etc/passwd"}}})", "",
                   "assets.sounds.tap", "inside the assets folder"},
        BrokenCase{"link leading out", R"({"assets": {"images": {"logo": "link.png"}}})", "",
                   "assets.images.logo", "outside the assets folder"},
        BrokenCase{"image that is no PNG", R"({"assets": {"images": {"notes": "notes.png"}}})", "",
                   "assets.images.notes", "not a PNG"},
        BrokenCase{"curve key without value", R"({"assets": {"curves": {"ease": [{"time": 0}]}}})",
                   "", "assets.curves.ease[0]", "missing member \"value\""},
        BrokenCase{"unknown asset table", R"({"assets": {"fonts": {}}})", "", "assets",
                   "unknown member \"fonts\""},
        BrokenCase{"wiring to a missing object", OneObject(R"([{"type": "Button", "OnClick":
                   [{"object": "Nope", "call": "SetActive", "argument": true}]}])"),
                   "Canvas", "Button.OnClick[0].object", "no object 'Nope'"},
        BrokenCase{"wiring to an unknown operation", OneObject(R"([{"type": "Button", "OnClick":
                   [{"object": "Canvas", "call": "Button.Press"}]}])"),
                   "Canvas", "Button.OnClick[0].call", "has: Click, SetInteractable"},
        BrokenCase{"wiring to an unknown type", OneObject(R"([{"type": "Button", "OnClick":
                   [{"object": "Canvas", "call": "Loader.AddonLoad"}]}])"),
                   "Canvas", "Button.OnClick[0].call", "unknown type 'Loader'"},
        BrokenCase{"wiring to a type the object lacks", OneObject(R"([{"type": "Button", "OnClick":
                   [{"object": "Canvas", "call": "AddonLoader.OpenAddon"}]}])"),
                   "Canvas", "Button.OnClick[0].object", "has no AddonLoader"},
        BrokenCase{"operation needing an argument", OneObject(R"([{"type": "Button", "OnClick":
                   [{"object": "Canvas", "call": "SetActive"}]}])"),
                   "Canvas", "Button.OnClick[0]", "takes a boolean argument"},
        BrokenCase{"argument of the wrong kind", OneObject(R"([{"type": "Button", "OnClick":
                   [{"object": "Canvas", "call": "SetActive", "argument": "yes"}]}])"),
                   "Canvas", "Button.OnClick[0].argument", "takes no argument like a text"},
        BrokenCase{
            "event argument of another kind",
            OneObject(
                R"([{"type": "AddonLoader", "serverPath": "http://127.0.0.1:9/files", "OnModLoadEnd":
                   [{"object": "Canvas", "call": "Text.SetText"}]}, {"type": "Text"}])"),
            "Canvas", "AddonLoader.OnModLoadEnd[0]", "takes a text argument"},
        BrokenCase{"wiring that is no list",
                   OneObject(R"([{"type": "Button", "OnClick": {"object": "Canvas"}}])"), "Canvas",
                   "Button.OnClick", "expected a list of calls"},
        BrokenCase{"error deep in the tree",
                   R"({"objects": [{"name": "Canvas", "children": [{"name": "Page",
                   "children": [{"name": "Title", "components": [{"type": "Text", "fontSize": "big"}]}]}]}]})",
                   "Canvas/Page/Title", "Text.fontSize", "expected a number"},
        BrokenCase{"error in a template",
                   R"({"templates": [{"name": "Box", "children": [{"name": "Title",
                   "components": [{"type": "Text", "wrap": 1}]}]}]})",
                   "@Box/Title", "Text.wrap", "expected a boolean"},
        BrokenCase{"unknown rect field",
                   R"({"objects": [{"name": "A", "rect": {"size": [1, 2]}}]})", "A", "rect.size",
                   "known: anchorMin"}),
    TestSupport::NameFromWhat{});
