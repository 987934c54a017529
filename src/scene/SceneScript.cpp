/*
 * Turns script text into a list of checked commands and plays them against a scene frame by frame.
 * The constructor settles what the text alone can show (known command, word count, some of the
 * numbers), so a misspelt command on the last line stops the script before its first input. Paths,
 * types, operations and events are looked up when their command runs, against the scene as the
 * earlier commands left it. Run passes the commands in order to RunCommand, which feeds input or
 * calls operations and advances time through hooks.step. Both stages report through Fail, which
 * adds the file and line.
 */
#include "scene/SceneScript.h"

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace SceneFile {

namespace {

// Word counts each command takes: {min, max}.
const std::map<std::string, std::pair<std::size_t, std::size_t>>& Grammar() {
    // The counts leave out the command word: "drag PATH DX DY" has 3, and 4 with FRAMES. The map
    // is built once, so an iterator from one call can be compared with end() from another.
    static const std::map<std::string, std::pair<std::size_t, std::size_t>> grammar{
        {"wait", {1, 2}},   {"tap", {1, 1}},    {"drag", {3, 4}},  {"back", {0, 0}},
        {"pick", {2, 2}},   {"toggle", {1, 1}}, {"call", {2, 3}},  {"watch", {2, 2}},
        {"await", {2, 3}},  {"screenshot", {1, 1}}, {"quit", {0, 0}}, {"tap-link", {1, 2}},
    };
    return grammar;
}

// True only if the whole text is a number: for "5s" stod uses 1 of 2 characters, so the result is
// false although out already holds 5. Text that starts with no number makes stod throw, and out
// keeps its old value.
bool ParseNumber(const std::string& text, double& out) {
    std::size_t used = 0;
    try {
        out = std::stod(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// The spelling picks the kind, and the kind later picks the operation: "2" and "2.0" both give int
// 2, "2.5" a float, "true" a bool, and other words stay text.
Argument ParseArgument(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    double n = 0;
    if (ParseNumber(text, n)) {
        if (n == static_cast<double>(static_cast<int>(n))) return static_cast<int>(n);
        return static_cast<float>(n);
    }
    return text;
}

}  // namespace

SceneScript::SceneScript(const std::string& text, std::string file) : _file(std::move(file)) {
    std::istringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // Cuts at the first '#' even inside a word, so no path or argument can contain one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        Command c{line, {}};
        for (std::string w; words >> w;) c.words.push_back(w);
        // Blank and comment lines are dropped but still counted, which keeps the reported line
        // numbers right. Each stored command therefore has a words[0].
        if (c.words.empty()) continue;
        auto it = Grammar().find(c.words[0]);
        if (it == Grammar().end()) Fail(c, "unknown command '" + c.words[0] + "'");
        const std::size_t args = c.words.size() - 1;
        if (args < it->second.first || args > it->second.second) Fail(c, "wrong number of words for '" + c.words[0] + "'");
        double n = 0;
        // The count check above makes words[1] sure to exist. Two words after "wait" mean the
        // frame form, one means seconds.
        if (c.words[0] == "wait" && (!ParseNumber(c.words[1], n) || n < 0 || (args == 2 && c.words[2] != "frames"))) {
            Fail(c, "wait takes SECONDS or N frames");
        }
        if (c.words[0] == "drag" && (!ParseNumber(c.words[2], n) || !ParseNumber(c.words[3], n))) {
            Fail(c, "drag takes PATH DX DY [FRAMES]");
        }
        _commands.push_back(std::move(c));
    }
}

// The path also serves as the name in error messages. An unreadable file has no line to point at,
// so its error is thrown without Fail.
SceneScript SceneScript::FromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    return SceneScript(text.str(), path);
}

// Builds messages such as "demo.txt:3: unknown command 'tpa'". It does not return, so callers use
// a pointer or iterator right after their check without an else.
void SceneScript::Fail(const Command& c, const std::string& message) const {
    throw ScriptError(_file + ":" + std::to_string(c.line) + ": " + message);
}

void SceneScript::Run(Engine::Scene& scene, const TypeRegistry& types, const Hooks& hooks) const {
    for (const Command& c : _commands) {
        // The commands after a quit were still checked by the constructor; they just do not run.
        if (c.words[0] == "quit") return;
        RunCommand(c, scene, types, hooks);
    }
}

void SceneScript::RunCommand(const Command& c, Engine::Scene& scene, const TypeRegistry& types,
                             const Hooks& hooks) const {
    const std::string& verb = c.words[0];
    auto object = [&](const std::string& path) -> Engine::GameObject& {
        Engine::GameObject* o = scene.Find(path);
        if (!o) Fail(c, "no object '" + path + "'");
        return *o;
    };
    // Gives the type along with the component: operations and events are looked up on the type,
    // then applied to the instance.
    auto component = [&](const std::string& path,
                         const std::string& typeName) -> std::pair<const ComponentType*, Engine::Component*> {
        Engine::GameObject& o = object(path);
        const ComponentType* type = types.Find(typeName);
        if (!type || !type->find) Fail(c, "no component type '" + typeName + "' is registered");
        Engine::Component* found = type->find(o);
        if (!found) Fail(c, "object '" + path + "' has no " + typeName);
        return {type, found};
    };
    auto call = [&](const std::string& path, const std::string& typeName, const std::string& operation, Argument arg) {
        auto [type, target] = component(path, typeName);
        const OperationEntry* op = type->Operation(operation, KindOf(arg));
        // A whole number arrives as Int, so an argument of 2 would miss an operation registered
        // for Float only. The exact kind is tried first.
        if (!op && KindOf(arg) == ArgKind::Int) op = type->Operation(operation, ArgKind::Float);
        if (!op) Fail(c, typeName + " has no operation '" + operation + "' taking " + ArgKindName(KindOf(arg)) + " argument");
        op->call(*target, arg);
        hooks.step();
    };
    auto split = [&](const std::string& qualified) {
        // Splits at the first dot: "A.B.C" gives "A" and "B.C".
        const auto dot = qualified.find('.');
        if (dot == std::string::npos) Fail(c, "expected Type.Name, got '" + qualified + "'");
        return std::pair{qualified.substr(0, dot), qualified.substr(dot + 1)};
    };
    auto centre = [&](const std::string& path) {
        Engine::GameObject& o = object(path);
        if (!o.ActiveInHierarchy()) Fail(c, "cannot touch '" + path + "': it is not active");
        return o.Transform().WorldRect().Center();
    };

    if (verb == "wait") {
        double amount = 0;
        ParseNumber(c.words[1], amount);
        // Three words are the frame form. A fraction is cut off there: "wait 2.9 frames" steps 2.
        if (c.words.size() == 3) {
            for (long i = 0; i < static_cast<long>(amount); ++i) hooks.step();
        } else {
            const double until = scene.GetTime().UnscaledNow() + amount;
            while (scene.GetTime().UnscaledNow() + 1e-9 < until) hooks.step();
        }
    } else if (verb == "tap") {
        // The point is fixed before the press, so the release lands on the same spot even if the
        // object moves in the frame between.
        const Engine::Vector2 at = centre(c.words[1]);
        scene.GetInput().PointerDown(at);
        hooks.step();
        scene.GetInput().PointerUp(at);
        hooks.step();
    } else if (verb == "tap-link") {
        double index = 0;
        if (c.words.size() == 3 && (!ParseNumber(c.words[2], index) || index < 0)) Fail(c, "tap-link takes PATH [N]");
        centre(c.words[1]);  // active, else the command fails
        // Link N counts the links of the texts at PATH and below it, in drawing order (a page's
        // paragraphs are copies of one template and share a name).
        std::vector<Engine::Text*> labels;
        object(c.words[1]).GetComponentsInChildren(labels, false);
        // Counts down through the texts. With 2, 0 and 3 links and N = 3, left goes 3, 1, 1, and
        // the third text's link 1 is taken.
        int left = static_cast<int>(index);
        Engine::Vector2 at;
        bool found = false;
        for (Engine::Text* label : labels) {
            const int count = static_cast<int>(Engine::TextLayout::Parse(label->text).links.size());
            if (left < count) {
                // The text holding link N decides: if it yields no point for the link, the search
                // ends and the command fails, just as with too few links.
                found = Engine::TextLayout::LinkPoint(*label, left, at);
                break;
            }
            left -= count;
        }
        if (!found) Fail(c, "no link " + std::to_string(static_cast<int>(index)) + " is shown at or below '" + c.words[1] + "'");
        scene.GetInput().PointerDown(at);
        hooks.step();
        scene.GetInput().PointerUp(at);
        hooks.step();
    } else if (verb == "drag") {
        const Engine::Vector2 from = centre(c.words[1]);
        const Engine::Vector2 by{std::stof(c.words[2]), std::stof(c.words[3])};
        // At least one move happens even for 0 or fewer FRAMES.
        const int frames = c.words.size() == 5 ? std::max(1, std::stoi(c.words[4])) : 10;
        scene.GetInput().PointerDown(from);
        hooks.step();
        for (int i = 1; i <= frames; ++i) {
            // Each point is reckoned from the start, so rounding does not pile up: DX 100 over 4
            // frames gives 25, 50, 75, 100. The press and release add two more frames.
            scene.GetInput().PointerMove(from + by * (static_cast<float>(i) / frames));
            hooks.step();
        }
        scene.GetInput().PointerUp(from + by);
        hooks.step();
    } else if (verb == "back") {
        scene.GetInput().PressBack();
        hooks.step();
    } else if (verb == "pick") {
        double index = 0;
        if (!ParseNumber(c.words[2], index)) Fail(c, "pick takes PATH INDEX");
        // The cast makes the argument an Int, whose kind selects the operation. Like toggle and
        // call, pick bypasses pointer input and does not require an active object.
        call(c.words[1], "Dropdown", "Select", static_cast<int>(index));
    } else if (verb == "toggle") {
        call(c.words[1], "Toggle", "Click", std::monostate{});
    } else if (verb == "call") {
        auto [typeName, operation] = split(c.words[2]);
        call(c.words[1], typeName, operation, c.words.size() == 4 ? ParseArgument(c.words[3]) : Argument{});
    } else if (verb == "watch" || verb == "await") {
        auto [typeName, eventName] = split(c.words[2]);
        auto [type, target] = component(c.words[1], typeName);
        const EventEntry* event = type->Event(eventName);
        if (!event) Fail(c, typeName + " has no event '" + eventName + "' to watch");
        if (verb == "watch") {
            const std::string prefix = "event " + c.words[1] + " " + c.words[2];
            // The handler outlives this command, so it holds its own copies of the printer and
            // prefix, not references to hooks or c.
            auto print = hooks.print;
            event->watch(*target, [print, prefix](const std::string& arg) {
                print(arg.empty() ? prefix : prefix + " " + arg);
            });
            return;
        }
        double limit = 60;
        if (c.words.size() == 4 && !ParseNumber(c.words[3], limit)) Fail(c, "await takes an optional limit in seconds");
        // The handler stays after the wait (events keep no removal handle here); it only flips a
        // flag that outlives it.
        auto raised = std::make_shared<bool>(false);
        // Registered before the first step, so a raise in the very next frame ends the wait.
        event->watch(*target, [raised](const std::string&) { *raised = true; });
        // The limit is frame time, and at least as much wall-clock time: frames run back to back
        // in a --fast run, but what the event waits for (a download on its transfer thread, an ad
        // SDK's timer) takes real time.
        const double until = scene.GetTime().UnscaledNow() + limit;
        const auto wallUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
        while (!*raised) {
            // Both clocks must run out. With a limit of 5 and 300 frames of 1/60 s done in 0.3 s,
            // the loop keeps stepping until 5 real seconds have passed.
            if (scene.GetTime().UnscaledNow() >= until && std::chrono::steady_clock::now() >= wallUntil) {
                Fail(c, c.words[2] + " was not raised within the limit");
            }
            hooks.step();
        }
    } else if (verb == "screenshot") {
        // Calling an empty std::function would throw bad_function_call, which carries no script
        // line. No frame is stepped here, so the picture shows the state the previous command
        // left.
        if (!hooks.screenshot) Fail(c, "screenshots are not available in this run");
        hooks.screenshot(c.words[1]);
    }
}

}  // namespace SceneFile
