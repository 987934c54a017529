/*
 * Holds the table of script commands, with the code that checks a command's words while the script
 * is parsed and the code that performs it during the run. SceneScript finds an entry by name, runs
 * its check if it has one, and later calls its run function with a Context, which looks up
 * objects, components, operations and fields by path and name. Checks throw std::invalid_argument,
 * which the parser turns into an error with the line number; run functions fail through
 * Context::Fail. Time moves on only through the step hook, and an await can receive a flag that
 * was armed before the preceding command ran.
 */
#include "app/tools/ScriptCommands.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "scene/ReadBack.h"
#include "utils/LinkInText.h"

namespace SceneFile::Script {

namespace {

// A finite number written in full ("abc", "1x", "inf" and "nan" are not).
bool ParseNumber(const std::string& text, double& out) {
    std::size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stod stops at the first character it cannot use, so "1x" gives 1 with used == 1 and is
    // refused by the length test; "inf" and "nan" parse in full and are refused by isfinite.
    return used == text.size() && std::isfinite(out);
}

// Throws std::invalid_argument, not ScriptError, because a check has no file name or line to
// report; the parser's constructor adds both. The run functions parse the same words again, which
// by then have passed the check.
double Number(const std::string& text, const std::string& what) {
    double n = 0;
    if (!ParseNumber(text, n))
        throw std::invalid_argument(what + " is a number, found '" + text + "'");
    return n;
}

// Takes any spelling of a whole number, so "1e3" is 1000 and "2.0" is 2, while "2.5" is refused.
// Both ends of the range are allowed. The range is tested before the cast, since casting a double
// that does not fit a long is undefined.
long Count(const std::string& text, const std::string& what, long min, long max) {
    const double n = Number(text, what);
    if (n != std::floor(n) || n < static_cast<double>(min) || n > static_cast<double>(max)) {
        throw std::invalid_argument(what + " is a whole number from " + std::to_string(min) +
                                    " to " + std::to_string(max) + ", found '" + text + "'");
    }
    return static_cast<long>(n);
}

// Both 0 and MaxSeconds are allowed.
double Seconds(const std::string& text, const std::string& what) {
    const double n = Number(text, what);
    if (n < 0 || n > SceneScript::MaxSeconds) {
        throw std::invalid_argument(what + " lies from 0 to " +
                                    std::to_string(static_cast<long>(SceneScript::MaxSeconds)) +
                                    " seconds, found '" + text + "'");
    }
    return n;
}

// The spelling alone decides the kind: "true" is a bool, "3" and "3.0" are ints, "2.5" is a float,
// and what is no number stays text. A whole number beyond 2147483647 in size, such as
// "3000000000", becomes a float because it would not fit an int.
Argument ParseArgument(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    double n = 0;
    if (ParseNumber(text, n)) {
        if (n == std::floor(n) && std::fabs(n) <= 2147483647.0) return static_cast<int>(n);
        return static_cast<float>(n);
    }
    return text;
}

// Tests only the shape, so ".Click" and "Toggle." are refused while the script is parsed. Whether
// the type and the name exist is found out when the command runs.
void CheckQualified(const std::string& text) {
    const auto dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) {
        throw std::invalid_argument("expected Type.Name, found '" + text + "'");
    }
}

void Wait(Context& c) {
    const auto& w = c.command.words;
    // Three words can only be "wait N frames" here, as the check has already refused any other
    // third word.
    if (w.size() == 3) {
        const long frames = Count(w[1], "the frame count", 0, SceneScript::MaxFrames);
        for (long i = 0; i < frames; ++i) c.hooks.step();
        return;
    }
    const double until = c.scene.GetTime().UnscaledNow() + Seconds(w[1], "the wait");
    // The small tolerance absorbs rounding in the summed frame times: ten steps of 0.1 added as
    // doubles give 0.9999999999999999, and without it a wait of 1 second would take an eleventh
    // frame. A wait of 0 steps no frame.
    for (long i = 0; c.scene.GetTime().UnscaledNow() + 1e-9 < until; ++i) {
        // Ends the loop when the step hook leaves the clock standing still. At 60 frames a second
        // the longest wait, 86400 seconds, needs 5,184,000 frames and stays below this bound.
        if (i == SceneScript::MaxFrames) c.Fail("frame time does not advance: the wait cannot end");
        c.hooks.step();
    }
}

void Tap(Context& c) {
    // The point is taken once, before the press, so the release lands on the same spot even if the
    // object moves or goes away during the frame between them.
    const Engine::Vector2 at = c.Centre(c.command.words[1]);
    c.scene.GetInput().PointerDown(at);
    c.hooks.step();
    c.scene.GetInput().PointerUp(at);
    c.hooks.step();
}

// The object's path as a script names it: from the scene's root, the root left out.
std::string ScriptPathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    // Stops at the object that has no parent, so a Label under Menu under the root gives
    // "Menu/Label". For the root itself the result is its own name.
    for (const Engine::GameObject* o = object.Parent(); o && o->Parent(); o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

void TapLink(Context& c) {
    const auto& w = c.command.words;
    const long index = w.size() == 3 ? Count(w[2], "N", 0, 100000) : 0;
    c.Centre(w[1]);  // active, else the command fails
    // Link N counts the links of the texts at PATH and below it, in drawing order (a page's
    // paragraphs are copies of one template and share a name).
    std::vector<Engine::Text*> labels;
    c.Object(w[1]).GetComponentsInChildren(labels, false);
    // Counts down the links still to be passed over. With texts of 2, 0 and 3 links and N = 3, it
    // goes from 3 to 1, stays at 1, and then selects link 1 of the third text.
    long left = index;
    Engine::Vector2 at;
    const Engine::Text* found = nullptr;
    for (Engine::Text* label : labels) {
        const long count = static_cast<long>(Engine::TextLayout::Parse(label->text).links.size());
        if (left < count) {
            // The search ends at the text that holds link N even when LinkPoint finds no point for
            // it; going on would tap a different link than the one asked for.
            if (Engine::TextLayout::LinkPoint(*label, static_cast<int>(left), at)) found = label;
            break;
        }
        left -= count;
    }
    if (!found) c.Fail("no link " + std::to_string(index) + " is shown at or below '" + w[1] + "'");
    // The label draws the link whatever serves it; without a LinkInText the tap opens nothing,
    // and a script that taps it is told so rather than going on as if it had.
    if (!found->Object().GetComponent<Utils::LinkInText>()) {
        c.Fail("link " + std::to_string(index) + " at or below '" + w[1] + "' is in the text of '" +
               ScriptPathOf(found->Object()) +
               "', which has no LinkInText: the tap would open nothing");
    }
    c.scene.GetInput().PointerDown(at);
    c.hooks.step();
    c.scene.GetInput().PointerUp(at);
    c.hooks.step();
}

void Drag(Context& c) {
    const auto& w = c.command.words;
    const Engine::Vector2 from = c.Centre(w[1]);
    const Engine::Vector2 by{static_cast<float>(Number(w[2], "DX")),
                             static_cast<float>(Number(w[3], "DY"))};
    const long frames = w.size() == 5 ? Count(w[4], "FRAMES", 1, 100000) : 10;
    c.scene.GetInput().PointerDown(from);
    c.hooks.step();
    // Each position is worked out from the start point rather than added to the last one, so
    // rounding does not build up. With DX 100 and 10 frames the pointer is at 10, 20 and so on to
    // 100, and the last move is already at the release point. A drag steps FRAMES + 2 frames in
    // all, counting those of the press and the release.
    for (long i = 1; i <= frames; ++i) {
        c.scene.GetInput().PointerMove(from +
                                       by * (static_cast<float>(i) / static_cast<float>(frames)));
        c.hooks.step();
    }
    c.scene.GetInput().PointerUp(from + by);
    c.hooks.step();
}

// Serves both watch and await, which find their event the same way; the command word chooses
// between them further down.
void WatchOrAwait(Context& c) {
    const auto& w = c.command.words;
    auto [typeName, eventName] = c.Split(w[2]);
    auto [type, target] = c.Component(w[1], typeName);
    const EventEntry* event = type->Event(eventName);
    if (!event) c.Fail(typeName + " has no event '" + eventName + "' to watch");
    if (w[0] == "watch") {
        const std::string prefix = "event " + w[1] + " " + w[2];
        // The handler is called long after this Context is gone, so it holds its own copies of the
        // print hook and the prefix. Capturing c would leave it with a dangling reference.
        auto print = c.hooks.print;
        event->watch(*target, [print, prefix](const std::string& arg) {
            print(arg.empty() ? prefix : prefix + " " + arg);
        });
        return;
    }
    const double limit = w.size() == 4 ? Seconds(w[3], "the await limit") : 60;
    // Set when ArmAwait found the event before the preceding command ran. It is null for an await
    // on the script's first line, or when the object or event could not be found at that time;
    // then only raises from here on count.
    std::shared_ptr<bool> raised = c.raised;
    if (!raised) {
        // The handler stays after the wait (events keep no removal handle here); it only flips
        // a flag that outlives it.
        raised = std::make_shared<bool>(false);
        event->watch(*target, [raised](const std::string&) { *raised = true; });
    }
    // The limit is on the run clock (the frames' time in a --fast run) and the wall clock: frames
    // run back to back in a --fast run, but what the event waits for (a download on its transfer
    // thread, an ad SDK's delay) takes real time.
    const Engine::DelayTimer& timer = c.scene.Timer();
    const Engine::DelayTimer::Limit until = timer.LimitAfter(limit);
    // The flag is tested before the limit, so a raise in the very last frame still counts, and an
    // event already raised by the preceding command ends the await without a step.
    while (!*raised) {
        if (timer.Passed(until)) c.Fail(w[2] + " was not raised within the limit");
        c.hooks.step();
    }
}

// Steps no frame, so it shows the value as the preceding command left it.
void Get(Context& c) {
    const auto& w = c.command.words;
    c.hooks.print("value " + w[1] + " " + w[2] + " " + c.ReadBack(w[1], w[2]));
}

void Expect(Context& c) {
    const auto& w = c.command.words;
    // Taken from the line's text and not from the words, so runs of blanks inside the value are
    // kept. The three words skipped are "expect", the path and the field.
    const std::string expected = c.command.Rest(3);
    const std::string actual = c.ReadBack(w[1], w[2]);
    if (!ReadBackMatches(actual, expected)) {
        c.Fail("expected " + w[1] + " " + w[2] + " to read \"" + expected + "\", it reads \"" +
               actual + "\"");
    }
}

// The two numbers in an entry are the least and most words after the command word, so "wait N
// frames" counts as 2 there but has words.size() == 3. The parser tests them before it calls the
// check, which is why checks and run functions may index the words they require. An empty check is
// skipped, and the empty run function of quit is what ends the script. The order here is also the
// order in which commands are listed.
std::vector<CommandEntry> MakeCommands() {
    // Nothing about a path can be checked while parsing, since the object may only come to exist
    // through an earlier command.
    auto path = [](const SceneScript::Command&) {};
    auto qualified = [](const SceneScript::Command& c) { CheckQualified(c.words[2]); };
    return {
        {"wait", "SECONDS | N frames", "step frames for that much unscaled time, or N frames", 1, 2,
         [](const SceneScript::Command& c) {
             if (c.words.size() == 3) {
                 if (c.words[2] != "frames")
                     throw std::invalid_argument("wait takes SECONDS or N frames");
                 Count(c.words[1], "the frame count", 0, SceneScript::MaxFrames);
             } else {
                 try {
                     Seconds(c.words[1], "the wait");
                 } catch (const std::invalid_argument& e) {
                     // The message starts with "wait " so that the parser does not put the
                     // command's name in front of it a second time.
                     throw std::invalid_argument(std::string("wait takes SECONDS or N frames: ") +
                                                 e.what());
                 }
             }
         },
         Wait},
        {"tap", "PATH", "press and release at the centre of the object's rectangle", 1, 1, path,
         Tap},
        {"tap-link", "PATH [N]", "press and release on link N (0) of the texts at or below PATH", 1,
         2,
         [](const SceneScript::Command& c) {
             if (c.words.size() == 3) {
                 try {
                     Count(c.words[2], "N", 0, 100000);
                 } catch (const std::invalid_argument&) {
                     throw std::invalid_argument("tap-link takes PATH [N]");
                 }
             }
         },
         TapLink},
        {"drag", "PATH DX DY [FRAMES]",
         "press at its centre, move by DX, DY in FRAMES frames (10), release", 3, 4,
         [](const SceneScript::Command& c) {
             // The values are thrown away here; the calls only serve to raise the error before the
             // script starts.
             Number(c.words[2], "DX");
             Number(c.words[3], "DY");
             if (c.words.size() == 5) Count(c.words[4], "FRAMES", 1, 100000);
         },
         Drag},
        {"back",
         "",
         "the back key",
         0,
         0,
         {},
         [](Context& c) {
             c.scene.GetInput().PressBack();
             c.hooks.step();
         }},
        {"pick", "PATH INDEX", "choose an option of the object's Dropdown", 2, 2,
         [](const SceneScript::Command& c) { Count(c.words[2], "INDEX", 0, 1'000'000); },
         [](Context& c) {
             // The upper bound keeps the cast to int in range. It is not the number of options,
             // which is not looked at here.
             c.Call(c.command.words[1], "Dropdown", "Select",
                    static_cast<int>(Count(c.command.words[2], "INDEX", 0, 1'000'000)));
         }},
        {"toggle", "PATH", "flip the object's Toggle", 1, 1, path,
         [](Context& c) { c.Call(c.command.words[1], "Toggle", "Click", std::monostate{}); }},
        {"call", "PATH Type.Operation [ARG]",
         "call a registered operation (ARG: true/false, number, text)", 2, 3, qualified,
         [](Context& c) {
             const auto& w = c.command.words;
             auto [typeName, operation] = c.Split(w[2]);
             // ARG is a single word: the entry allows at most three words after "call", so a text
             // with blanks in it is refused when the script is parsed.
             c.Call(w[1], typeName, operation, w.size() == 4 ? ParseArgument(w[3]) : Argument{});
         }},
        {"watch", "PATH Type.Event",
         "print \"event PATH Type.Event ARG\" at each raise from now on", 2, 2, qualified,
         WatchOrAwait},
        {"await", "PATH Type.Event [SECONDS]",
         "step until the event is raised, or was in the last command (60 s)", 2, 3,
         [](const SceneScript::Command& c) {
             CheckQualified(c.words[2]);
             if (c.words.size() == 4) Seconds(c.words[3], "the await limit");
         },
         WatchOrAwait},
        {"get", "PATH Type.field", "print \"value PATH Type.field VALUE\"", 2, 2, qualified, Get},
        {"expect", "PATH Type.field VALUE",
         "fail unless the field reads VALUE (the rest of the line)", 3, 1000, qualified, Expect},
        {"screenshot",
         "FILE",
         "draw the current frame to a PNG file",
         1,
         1,
         {},
         [](Context& c) {
             // Tested only when the command is reached, so the commands before it have already run
             // by then.
             if (!c.hooks.screenshot) c.Fail("screenshots are not available in this run");
             c.hooks.screenshot(c.command.words[1]);
         }},
        {"quit", "", "end the script here", 0, 0, {}, {}},
    };
}

}  // namespace

// Run calls this for an await before it runs the command ahead of it. Failing to find the object,
// component or event is no error yet, because that command may be the one that creates it;
// WatchOrAwait then looks again and reports what is still missing. The handler shares ownership of
// the flag, so it may fire after the await has ended.
std::shared_ptr<bool> ArmAwait(Context& await) {
    const auto& w = await.command.words;
    try {
        auto [typeName, eventName] = await.Split(w[2]);
        auto [type, target] = await.Component(w[1], typeName);
        const EventEntry* event = type->Event(eventName);
        if (!event) return nullptr;
        auto raised = std::make_shared<bool>(false);
        event->watch(*target, [raised](const std::string&) { *raised = true; });
        return raised;
    } catch (const ScriptError&) {
        // Only lookup failures raised through Fail are swallowed; other exceptions pass through.
        return nullptr;
    }
}

// Must never return: callers such as Object dereference a pointer right after the test that calls
// it.
void Context::Fail(const std::string& message) const {
    throw ScriptError(_file + ":" + std::to_string(command.line) + ": " + message);
}

Engine::GameObject& Context::Object(const std::string& path) const {
    Engine::GameObject* o = scene.Find(path);
    if (!o) Fail("no object '" + path + "'");
    return *o;
}

// Looks everything up afresh for each command, since frames stepped in between may have changed
// the scene. Neither pointer in the result is null.
std::pair<const ComponentType*, Engine::Component*> Context::Component(
    const std::string& path, const std::string& typeName) const {
    Engine::GameObject& o = Object(path);
    const ComponentType* type = types.Find(typeName);
    if (!type || !type->find) Fail("no component type '" + typeName + "' is registered");
    Engine::Component* found = type->find(o);
    if (!found) Fail("object '" + path + "' has no " + typeName);
    return {type, found};
}

// Splits at the first dot, so "A.b.c" gives "A" and "b.c".
std::pair<std::string, std::string> Context::Split(const std::string& qualified) const {
    const auto dot = qualified.find('.');
    if (dot == std::string::npos) Fail("expected Type.Name, got '" + qualified + "'");
    return {qualified.substr(0, dot), qualified.substr(dot + 1)};
}

// Refuses an inactive object, so a tap or drag fails at its line instead of pressing a place where
// the object is not shown.
Engine::Vector2 Context::Centre(const std::string& path) const {
    Engine::GameObject& o = Object(path);
    if (!o.ActiveInHierarchy()) Fail("cannot touch '" + path + "': it is not active");
    return o.Transform().WorldRect().Center();
}

void Context::Call(const std::string& path, const std::string& typeName,
                   const std::string& operation, const Argument& argument) const {
    auto [type, target] = Component(path, typeName);
    const OperationEntry* op = type->Operation(operation, KindOf(argument));
    // Lets "3" reach an operation that takes a float, as ParseArgument makes every small whole
    // number an int. An int operation of that name wins if there is one. The argument itself is
    // not converted, so the float entry is called with an int value.
    if (!op && KindOf(argument) == ArgKind::Int) op = type->Operation(operation, ArgKind::Float);
    if (!op) {
        Fail(typeName + " has no operation '" + operation + "' taking " +
             ArgKindName(KindOf(argument)) + " argument (it has: " + type->OperationNames() + ")");
    }
    // What its creation was to make may be missing: calling it would reach into nothing.
    if (target->Failed())
        Fail("cannot call " + typeName + "." + operation + " on '" + path +
             "': its creation hook failed (see the unobserved failure above)");
    try {
        op->call(*target, argument);
    } catch (const std::exception& e) {
        // An operation that raises ends the script at its line. (What a frame raises is the
        // run's: a stop asked for by a signal comes out of a step.)
        Fail(typeName + "." + operation + " raised: " + e.what());
    }
    // Gives pick, toggle and call their frame, so those commands do not step for themselves. It
    // stays outside the try so that an exception from the frame is not reported as the
    // operation's.
    hooks.step();
}

std::string Context::ReadBack(const std::string& path, const std::string& qualified) const {
    auto [typeName, name] = Split(qualified);
    Engine::GameObject& o = Object(path);
    // GameObject and the rect type are handled before the component lookup because their values
    // are read from the object and its transform, not from a component entry.
    if (typeName == "GameObject") {
        if (name == "activeSelf") return o.ActiveSelf() ? "true" : "false";
        if (name == "activeInHierarchy") return o.ActiveInHierarchy() ? "true" : "false";
        Fail("GameObject has activeSelf and activeInHierarchy to read, not '" + name + "'");
    }
    if (typeName == types.RectType().name) {
        const FieldEntry* field = types.RectType().Field(name);
        if (!field)
            Fail("no rect field '" + name + "' (known: " + types.RectType().FieldNames() + ")");
        if (!field->CanShow()) Fail("RectTransform." + name + " cannot be read back");
        return field->Show(&o.Transform());
    }
    auto [type, target] = Component(path, typeName);
    // Fields are looked up before states, so a field hides a state of the same name. A field can
    // be read even when the component's creation failed; a state cannot.
    if (const FieldEntry* field = type->Field(name)) {
        if (!field->CanShow()) Fail(qualified + " cannot be read back");
        return field->Show(target);
    }
    if (const StateEntry* state = type->State(name)) {
        // A state is what the component keeps while it runs, which a failed creation never made.
        if (target->Failed())
            Fail("cannot read " + qualified + " of '" + path + "': its creation hook failed");
        return (*state)(*target);
    }
    std::string states;
    for (const auto& [n, s] : type->states) states += ", " + n;
    Fail(typeName + " has no field or state '" + name + "' (it has: " + type->FieldNames() +
         states + ")");
}

// Built on first use and never changed afterwards, so the pointers FindCommand hands out stay
// valid.
const std::vector<CommandEntry>& Commands() {
    static const std::vector<CommandEntry> commands = MakeCommands();
    return commands;
}

// Matches the exact name, case included, and returns null for an unknown one. The parser turns
// that null into an error, which lets Run dereference the result without a test.
const CommandEntry* FindCommand(const std::string& name) {
    for (const CommandEntry& c : Commands()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::string CommandNames() {
    std::string out;
    for (const CommandEntry& c : Commands()) out += (out.empty() ? "" : ", ") + c.name;
    return out;
}

}  // namespace SceneFile::Script
