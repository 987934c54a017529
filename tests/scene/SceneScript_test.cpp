// Scripts of user actions against a loaded scene: taps go through input routing, watches print
// raises, and a bad script names its file and line before anything runs.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "scene/SceneScript.h"
#include "scene/SceneTestKit.h"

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

// What a script did, as seen through its hooks: the lines it printed, in order, and how many
// frames it stepped.
struct ScriptRun {
    std::vector<std::string> lines;
    int frames = 0;
};

// Runs the script with hooks that advance the scene by a fixed quarter second per step, so waits
// take the same number of frames on every machine. Only the step and print hooks are set, and the
// "screenshots are not available" case below relies on that. A ScriptError passes through to the
// caller, and the lines gathered so far are lost.
ScriptRun RunScript(Engine::Scene& scene, const std::string& text) {
    ScriptRun run;
    SceneScript::Hooks hooks;
    hooks.step = [&] {
        scene.Frame(0.25f);
        ++run.frames;
    };
    hooks.print = [&](const std::string& line) { run.lines.push_back(line); };
    SceneScript(text, "test.script").Run(scene, TestTypes(), hooks);
    return run;
}

}  // namespace

TEST(SceneScript, TapsHitWhatLiesOnTopAndWatchesPrintEachRaise) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    // The first tap aims at Under but lands on Cover, which hides itself and raises nothing. The
    // second reaches Under, whose clicks set the number to 1 and raise it; the two calls then
    // raise 5. A third event would mean that the tap after "quit" still ran.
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
    EXPECT_EQ(run.lines, (std::vector<std::string>{"event Probe Probe.OnNumber 1", "event Probe Probe.OnNumber 5"}));
}

TEST(SceneScript, WaitsCountFrameTimeOrFrames) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    EXPECT_EQ(RunScript(*scene, "wait 1\n").frames, 4);  // 4 frames of 0.25 s
    // The scene is the same as above, but each run counts its frames from zero.
    EXPECT_EQ(RunScript(*scene, "wait 3 frames\n").frames, 3);
}

TEST(SceneScript, AwaitStepsUntilTheEventOrFailsAtItsLimit) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    EXPECT_THROW(RunScript(*scene, "await Probe Probe.OnNumber 1\n"), ScriptError);
    try {
        RunScript(*scene, "\nawait Probe Probe.OnNumber 1\n");
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("test.script:2:"), std::string::npos) << e.what();
    }
}

TEST(SceneScript, ErrorsNameTheLine) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    struct Case {
        std::string script;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {"tap Under\njump Under\n", "test.script:2: unknown command 'jump'"},
             {"tap\n", "test.script:1: wrong number of words for 'tap'"},
             {"wait soon\n", "test.script:1: wait takes SECONDS or N frames"},
             {"tap Nowhere\n", "test.script:1: no object 'Nowhere'"},
             {"call Probe Probe.Explode\n", "Probe has no operation 'Explode'"},
             {"watch Probe Probe.OnExplode\n", "Probe has no event 'OnExplode'"},
             {"toggle Probe\n", "no component type 'Toggle' is registered"},
             {"call Probe Button.Click\n", "object 'Probe' has no Button"},
             {"screenshot out.png\n", "screenshots are not available"},
             {"tap-link Probe\n", "no link 0 is shown at or below 'Probe'"},
             {"tap-link Probe next\n", "test.script:1: tap-link takes PATH [N]"},
         }) {
        try {
            RunScript(*scene, c.script);
            // Records the failure without leaving the test, so the remaining scripts are still
            // tried.
            ADD_FAILURE() << c.script << ": ran";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << ": " << e.what();
        }
    }
}

TEST(SceneScript, NothingRunsWhenALaterLineIsBad) {
    SceneDir dir;
    auto scene = dir.Load(Scene);
    EXPECT_THROW(RunScript(*scene, "tap Under\ndrag Under left\n"), ScriptError);
    EXPECT_TRUE(scene->Find("Cover")->ActiveSelf());
}
