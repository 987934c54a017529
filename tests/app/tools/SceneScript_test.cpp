// Scripts of user actions against a loaded scene: taps go through input routing, watches print
// raises, and a bad script names its file and line before anything runs.
#include "app/tools/SceneScript.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "scene/SceneTestKit.h"
#include "scene/engine_types/EngineTypes.h"
#include "support/FailureRecorder.h"

using namespace SceneTests;
using SceneFile::SceneScript;
using SceneFile::ScriptError;

namespace {

// Two buttons; "Cover" lies over "Under" and hides itself when clicked. "Probe" raises its number.
constexpr const char* Scene = R"({"objects": [
  {"name": "Under", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 100]},
   "components": [{"type": "Image"}, {"type": "Button", "OnClick": [
     {"object": "Probe", "call": "Probe.SetNumber", "argument": 1}, {"object": "Probe", "call": "Probe.Raise"}]}]},
  {"name": "Cover", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [200, 100]},
   "components": [{"type": "Image"}, {"type": "Button", "OnClick": [
     {"object": "Cover", "call": "SetActive", "argument": false}]}]},
  {"name": "Probe", "components": [{"type": "Probe"}]}
]})";

// What a run leaves to check: the printed lines in order and the number of frames stepped. A run
// that throws returns none of it, so tests of failing scripts look at the error or at the scene.
struct ScriptRun {
    std::vector<std::string> lines;
    int frames = 0;
};

// Parses the text and runs it under the name "test.script", which the expected messages below
// begin with. Only the step and print hooks are set; the screenshot case in ErrorsNameTheLine
// counts on that. A ScriptError passes through to the caller, and the scene keeps whatever the
// script had already done.
ScriptRun RunScript(Engine::Scene& scene, const std::string& text,
                    const SceneFile::TypeRegistry& types = TestTypes()) {
    ScriptRun run;
    SceneScript::Hooks hooks;
    hooks.step = [&] {
        // 0.25 has an exact binary form, so four steps add up to exactly one second and no
        // rounding can cost or add a frame.
        scene.Frame(0.25f);
        ++run.frames;
    };
    hooks.print = [&](const std::string& line) { run.lines.push_back(line); };
    SceneScript(text, "test.script").Run(scene, types, hooks);
    return run;
}

// A component whose creation fails on data that no rule of its type refuses (a rule missed), and
// whose operation and state reach what the creation was to make.
struct Fragile : Engine::ComponentOf<Fragile> {
    bool breaks = false;
    // Stays null when OnCreate throws. The registered operation and state both dereference it
    // unchecked, so a call let through to a broken component would crash the test instead of
    // failing it quietly.
    std::shared_ptr<int> pokes;
    // The throw comes before the allocation, so a broken component exists in the scene without the
    // number its operation needs.
    void OnCreate() override {
        if (breaks) throw std::invalid_argument("broken on purpose");
        pokes = std::make_shared<int>(0);
    }
};

// Built once, on first use, and kept until the program ends, so that the loader and the later
// script runs get references to one and the same registry.
const SceneFile::TypeRegistry& FragileTypes() {
    static const SceneFile::TypeRegistry registry = [] {
        SceneFile::TypeRegistry r;
        SceneFile::RegisterEngineTypes(r);
        // "Poke" adds one to the counter and "pokes" reads it back, so a script can show how many
        // calls really reached a component.
        r.Add<Fragile>("Fragile")
            .Field("breaks", &Fragile::breaks)
            .Operation("Poke", [](Fragile& f) { ++*f.pokes; })
            .State("pokes", [](const Fragile& f) { return *f.pokes; });
        return r;
    }();
    return registry;
}

}  // namespace

// The first tap meets "Cover", whose click only hides it, so nothing is printed. The second
// reaches "Under", which sets the number to 1 and raises. The two calls then set 5 and raise
// again. Setting the number prints nothing by itself, and the tap after quit must not run: it
// would add a third line with 1.
TEST(SceneScript, TapsHitWhatLiesOnTopAndWatchesPrintEachRaise) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    const ScriptRun run = RunScript(*scene, R"(
        # the cover takes the first tap, the button under it the second
        watch Probe Probe.OnNumber
        tap Under
        tap Under
        call Probe Probe.SetNumber 5
        call Probe Probe.Raise
        quit
        tap Under
    )");
    EXPECT_FALSE(scene->Find("Cover")->ActiveSelf());
    EXPECT_EQ(run.lines, (std::vector<std::string>{"event Probe Probe.OnNumber 1",
                                                   "event Probe Probe.OnNumber 5"}));
}

TEST(SceneScript, WaitsCountFrameTimeOrFrames) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    EXPECT_EQ(RunScript(*scene, "wait 1\n").frames, 4);  // 4 frames of 0.25 s
    // With the word "frames" the number counts steps and not seconds: 3 seconds would have taken
    // 12 frames here.
    EXPECT_EQ(RunScript(*scene, "wait 3 frames\n").frames, 3);
}

TEST(SceneScript, AwaitStepsUntilTheEventOrFailsAtItsLimit) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    // Nothing in this scene raises the event by itself, so the await has to run into its limit of
    // one second.
    EXPECT_THROW(RunScript(*scene, "await Probe Probe.OnNumber 1\n"), ScriptError);
    try {
        RunScript(*scene, "\nawait Probe Probe.OnNumber 1\n");
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("test.script:2:"), std::string::npos) << e.what();
    }
}

TEST(SceneScript, AnAwaitCountsARaiseOfTheCommandBeforeItButNotOfEarlierOnes) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    // A limit of 0 steps no frame: the raise must have been counted already.
    // The second tap clicks "Under", whose click raises at once, in the tap's last frame.
    EXPECT_NO_THROW(RunScript(*scene, "tap Under\ntap Under\nawait Probe Probe.OnNumber 0\n"));
    // The same holds for a raise made directly by a call, with no frame stepped between the raise
    // and the await.
    EXPECT_NO_THROW(RunScript(*scene, "call Probe Probe.Raise\nawait Probe Probe.OnNumber 0\n"));
    // A raise two commands back is no raise the await waited for.
    EXPECT_THROW(
        RunScript(*scene, "call Probe Probe.Raise\nwait 1 frames\nawait Probe Probe.OnNumber 0\n"),
        ScriptError);
}

// Some editors put the three bytes EF BB BF at the start of a UTF-8 file. Taken as part of the
// first word, they would make "tap" an unknown command.
TEST(SceneScript, AScriptSavedWithAByteOrderMarkRuns) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    // The hex escape takes in as many hex digits as follow it; "t" is none, so the literal needs
    // no split before "tap".
    EXPECT_NO_THROW(RunScript(*scene, "\xEF\xBB\xBFtap Under\n"));
    // The hidden cover shows that the first line was carried out and not just skipped without an
    // error.
    EXPECT_FALSE(scene->Find("Cover")->ActiveSelf());
}

// All cases share one scene, so none may change what a later one reads: the expect case finds the
// number at 0 only because no case before it sets it. The taps placed before a bad line do not
// run, since the script is refused first.
TEST(SceneScript, ErrorsNameTheLine) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    struct Case {
        std::string script;
        // A part of the expected message, not all of it. Some cases leave out the file and line,
        // and one stops inside the list of known fields, so that a longer list does not break it.
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"tap Under\njump Under\n", "test.script:2: unknown command 'jump'"},
             {"tap\n", "test.script:1: wrong number of words for 'tap': tap PATH"},
             {"wait soon\n", "test.script:1: wait takes SECONDS or N frames"},
             {"tap Nowhere\n", "test.script:1: no object 'Nowhere'"},
             {"call Probe Probe.Explode\n", "Probe has no operation 'Explode'"},
             {"watch Probe Probe.OnExplode\n", "Probe has no event 'OnExplode'"},
             {"toggle Probe\n", "no component type 'Toggle' is registered"},
             {"call Probe Button.Click\n", "object 'Probe' has no Button"},
             {"screenshot out.png\n", "screenshots are not available"},
             // Scripts are outside input: numbers are checked before anything runs.
             {"tap Under\ndrag Under 1 1 abc\n",
              "test.script:2: drag: FRAMES is a number, found 'abc'"},
             {"drag Under 1 nan\n", "test.script:1: drag: DY is a number, found 'nan'"},
             {"wait inf\n", "test.script:1: wait takes SECONDS or N frames"},
             {"wait 1e308\n",
              "test.script:1: wait takes SECONDS or N frames: the wait lies from 0 to 86400 "
              "seconds"},
             {"wait -1\n", "test.script:1: wait takes SECONDS or N frames"},
             {"wait 1e12 frames\n",
              "test.script:1: wait: the frame count is a whole number from 0 to 10000000"},
             {"await Probe Probe.OnNumber 1e308\n",
              "test.script:1: await: the await limit lies from 0 to 86400"},
             {"pick Under -1\n", "test.script:1: pick: INDEX is a whole number from 0"},
             {"call Probe SetNumber 1\n",
              "test.script:1: call: expected Type.Name, found 'SetNumber'"},
             {"jump\n",
              "unknown command 'jump' (known: wait, tap, tap-link, drag, back, pick, toggle, call, "
              "watch, await, "
              "get, expect, screenshot, quit)"},
             // An operation that raises ends the script at its line.
             {"wait 1 frames\ncall Probe Probe.Throw boom\n",
              "test.script:2: Probe.Throw raised: boom"},
             {"get Probe Probe.nothing\n",
              "test.script:1: Probe has no field or state 'nothing' (it has: number"},
             {"get Probe GameObject.name\n",
              "GameObject has activeSelf and activeInHierarchy to read"},
             {"expect Probe Probe.number 3\n",
              "test.script:1: expected Probe Probe.number to read \"3\", it reads \"0\""},
             {"tap-link Probe\n", "no link 0 is shown at or below 'Probe'"},
             {"tap-link Probe next\n", "test.script:1: tap-link takes PATH [N]"},
         }) {
        try {
            RunScript(*scene, c.script);
            // Without this a script that runs to its end would throw nothing, check nothing and
            // pass.
            ADD_FAILURE() << c.script << ": ran";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.script << ": " << e.what();
        }
    }
}

// The tap names no link number, so link 0 is meant. The search starts at "Page" and finds the link
// in its child, which is why the message has to give both paths.
TEST(SceneScript, TappingALinkThatNoLinkInTextServesFailsAtItsLine) {
    SceneDir dir;
    auto scene = dir.Load(R"({"objects": [{"name": "Page", "children": [
      {"name": "Note", "rect": {"sizeDelta": [400, 100]},
       "components": [{"type": "Text", "text": "Read the <link=\"https://example.com/guide\">guide</link>."}]}]}]})");
    try {
        RunScript(*scene, "wait 1 frames\ntap-link Page\n");
        ADD_FAILURE() << "tapped a link that opens nothing";
    } catch (const ScriptError& e) {
        // Compared as a whole, since both paths, the line and the reason belong to what the
        // script's writer needs.
        EXPECT_STREQ(e.what(),
                     "test.script:2: link 0 at or below 'Page' is in the text of 'Page/Note', "
                     "which has no LinkInText: the tap would open nothing");
    }
}

// "left" is no number for DX, and the line has too few words besides. Either way the script must
// be refused before its good first line is carried out.
TEST(SceneScript, NothingRunsWhenALaterLineIsBad) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    EXPECT_THROW(RunScript(*scene, "tap Under\ndrag Under left\n"), ScriptError);
    // Had the tap run, it would have hit the cover and hidden it.
    EXPECT_TRUE(scene->Find("Cover")->ActiveSelf());
}

// The values cover the forms a field can print in: a reference as its path, an unset one as null,
// a list in brackets, and whole numbers without a decimal point beside 100.5. "twice" is worked
// out from the number, 4 giving 8.
TEST(SceneScript, GetPrintsFieldsStatesAndRectanglesAsTheSceneFileWritesThem) {
    SceneDir dir;
    auto scene = dir.Load(R"({"objects": [
      {"name": "Probe", "rect": {"sizeDelta": [200, 100.5]}, "components": [
        {"type": "Probe", "number": 4, "ratio": 0.25, "label": "two words", "other": "Box/Inner", "list": [1, 2]},
        {"type": "Image", "color": "#ff000080", "fillAmount": 0.5}]},
      {"name": "Box", "active": false, "children": [{"name": "Inner"}]}]})");
    const ScriptRun run = RunScript(*scene, R"(
        get Probe Probe.number
        get Probe Probe.ratio
        get Probe Probe.label
        get Probe Probe.other
        get Probe Probe.list
        get Probe Probe.image
        get Probe Probe.twice
        get Probe Image.color
        get Probe Image.fillAmount
        get Probe RectTransform.sizeDelta
        get Box/Inner GameObject.activeSelf
        get Box/Inner GameObject.activeInHierarchy
    )");
    // "Inner" is itself active but lies under the inactive "Box", so the last two lines differ:
    // true for its own switch, false for the hierarchy.
    EXPECT_EQ(run.lines, (std::vector<std::string>{
                             "value Probe Probe.number 4",
                             "value Probe Probe.ratio 0.25",
                             "value Probe Probe.label two words",
                             "value Probe Probe.other Box/Inner",
                             "value Probe Probe.list [1, 2]",
                             "value Probe Probe.image null",
                             "value Probe Probe.twice 8",
                             "value Probe Image.color #ff000080",
                             "value Probe Image.fillAmount 0.5",
                             "value Probe RectTransform.sizeDelta [200, 100.5]",
                             "value Box/Inner GameObject.activeSelf true",
                             "value Box/Inner GameObject.activeInHierarchy false",
                         }));
}

// Numbers are compared by value and not by their letters: after SetNumber 7, "twice" is 14 and
// meets the expected 14.0.
TEST(SceneScript, ExpectPassesOnTheValueAndFailsNamingItsLine) {
    SceneDir dir;
    auto scene = dir.Load(R"({"objects": [{"name": "Probe", "components": [
        {"type": "Probe", "label": "Hello #world"}, {"type": "Image", "color": "#43a047"}]}]})");
    // The rest of the line is the value; a "#" inside a value is no comment, one after a blank is.
    EXPECT_NO_THROW(RunScript(*scene, R"(
        expect Probe Probe.label Hello #world
        expect Probe Image.color #43a047   # the colour as written
        call Probe Probe.SetNumber 7
        expect Probe Probe.number 7
        expect Probe Probe.twice 14.0
        expect Probe Probe.ratio 0
    )"));
    try {
        RunScript(*scene,
                  "expect Probe Probe.number 7\ncall Probe Probe.SetNumber 8\nexpect Probe "
                  "Probe.number 7\n");
        ADD_FAILURE() << "the second expect passed";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "test.script:3: expected Probe Probe.number to read \"7\", it reads \"8\"");
    }
}

// The colour #43a047 is 67, 160 and 71 out of 255, about 0.2627, 0.6275 and 0.2784, so decimals
// rounded to four places must match. One step in the last byte, 72/255 or about 0.2824, must not.
// A colour without alpha counts as opaque: "ff" matches and "80" does not.
TEST(SceneScript, ExpectComparesValuesAsTheSceneReadsThem) {
    SceneDir dir;
    auto scene = dir.Load(R"({"objects": [{"name": "Probe",
        "rect": {"sizeDelta": [640, 150]}, "components": [
        {"type": "Probe", "label": "two  words", "list": [1, 2]},
        {"type": "Image", "color": "#43a047"}]}]})");
    struct Case {
        // What follows "expect Probe " in the script: the field, then the value to compare.
        std::string line;
        bool holds;
    };
    for (const Case& c : std::vector<Case>{
             {"Image.color #43a047", true},
             {"Image.color #43a047ff", true},
             {"Image.color #43A047", true},
             {"Image.color [0.2627, 0.6275, 0.2784]", true},
             {"Image.color [0.2627, 0.6275, 0.2784, 1]", true},
             {"Image.color #43a04780", false},
             {"Image.color #43a048", false},
             {"Image.color [0.5, 0.6275, 0.2784]", false},
             {"RectTransform.sizeDelta [640,150]", true},
             {"RectTransform.sizeDelta [ 640.0 , 150 ]", true},
             {"RectTransform.sizeDelta [640, 151]", false},
             {"RectTransform.sizeDelta [640]", false},
             {"RectTransform.sizeDelta 640, 150", false},
             {"Probe.list [1,2]", true},
             {"Probe.list [1, 2, 3]", false},
             // A text is compared as written.
             {"Probe.label two  words", true},
             {"Probe.label two words", false},
         }) {
        const std::string script = "expect Probe " + c.line + "\n";
        if (c.holds) {
            EXPECT_NO_THROW(RunScript(*scene, script)) << c.line;
        } else {
            // Each refused line is well formed up to its value, so what fails is the comparison or
            // the reading of that value.
            EXPECT_THROW(RunScript(*scene, script), ScriptError) << c.line;
        }
    }
}

// Both paths are tried because they fail at different points: on Linux a folder can be opened for
// reading and only the read from it fails, while a missing file cannot be opened at all.
TEST(SceneScript, AFolderOrAMissingFileIsNoScript) {
    SceneDir dir;
    for (const std::string& path : {dir.Dir().string(), (dir.Dir() / "missing.script").string()}) {
        try {
            SceneScript::FromFile(path);
            ADD_FAILURE() << path << " read as a script";
        } catch (const ScriptError& e) {
            // rfind with position 0 looks at the start only, so the message must begin with the
            // path.
            EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(SceneScript, TheCommandListNamesEveryCommandWithItsWords) {
    const std::string list = SceneScript::CommandList();
    for (const char* usage :
         {"wait SECONDS | N frames", "tap PATH", "tap-link PATH [N]", "drag PATH DX DY [FRAMES]",
          "back", "pick PATH INDEX", "toggle PATH", "call PATH Type.Operation [ARG]",
          "watch PATH Type.Event", "await PATH Type.Event [SECONDS]", "get PATH Type.field",
          "expect PATH Type.field VALUE", "screenshot FILE", "quit"}) {
        // The blanks on both sides tie the match to a whole entry. Without them a short word such
        // as "back" or "quit" could be found inside another command's description.
        EXPECT_NE(list.find("  " + std::string(usage) + " "), std::string::npos) << usage << "\n"
                                                                                 << list;
    }
}

TEST(SceneScript, CallsIntoAComponentWhoseCreationFailedAreNotMade) {
    // Set up before the scene is loaded, so that it is already there to take the failure of the
    // creation hook.
    TestSupport::FailureRecorder unobserved;
    auto scene = SceneFile::SceneLoader(FragileTypes())
                     .LoadText(R"({"objects": [
      {"name": "Poke", "rect": {"sizeDelta": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "OnClick": [
         {"object": "Broken", "call": "Fragile.Poke"}, {"object": "Whole", "call": "Fragile.Poke"}]}]},
      {"name": "Broken", "components": [{"type": "Fragile", "breaks": true}]},
      {"name": "Whole", "components": [{"type": "Fragile"}]}
    ]})",
                               "test.json", "", nullptr);
    // The tap's wired call into the broken one is left out; the one after it is made.
    const ScriptRun run = RunScript(*scene, "tap Poke\nget Whole Fragile.pokes\n", FragileTypes());
    // One tap gives exactly one poke: the wired call into "Broken" comes first, and leaving it out
    // must not stop the one into "Whole".
    EXPECT_EQ(run.lines, (std::vector<std::string>{"value Whole Fragile.pokes 1"}));
    // An ASSERT, because the next lines index the list. The order matters too: first the failed
    // creation, then the wired call left out at the tap.
    ASSERT_EQ(unobserved.failures.size(), 2u);
    EXPECT_NE(unobserved.failures[0].find("creation hook of 'Root/Broken'"), std::string::npos);
    EXPECT_NE(unobserved.failures[1].find("wired call into 'Root/Broken'"), std::string::npos);

    // A wired call into the broken component is recorded and the script goes on; a script that
    // names the component itself is stopped with an error at its line.
    for (const auto& [script, message] : std::vector<std::pair<std::string, std::string>>{
             {"call Broken Fragile.Poke\n",
              "test.script:1: cannot call Fragile.Poke on 'Broken': its creation hook failed"},
             {"get Broken Fragile.pokes\n",
              "test.script:1: cannot read Fragile.pokes of 'Broken': its creation hook failed"},
         }) {
        try {
            RunScript(*scene, script, FragileTypes());
            ADD_FAILURE() << script << ": ran";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // Neither refused script reached the whole component, so its count is still the one from the
    // tap.
    EXPECT_EQ(*scene->Find("Whole")->GetComponent<Fragile>()->pokes, 1);
}
