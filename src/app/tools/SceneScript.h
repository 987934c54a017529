#pragma once
// A script of user actions for a headless run: one command a line; '#' at the start of a line or
// after a blank, followed by a blank or the line's end, starts a comment (so "#43a047" is a
// value). The commands are a table (ScriptCommands.cpp) that `SceneScript::CommandList()` prints:
//
//   wait SECONDS | wait N frames     step frames for that much unscaled time, or N frames
//   tap PATH                         press and release at the centre of the object's rectangle
//   tap-link PATH [N]                press and release on link N (default 0) of the texts at PATH
//                                    and below it, counted in drawing order; fails when that
//                                    text's object has no LinkInText (the tap would open nothing)
//   drag PATH DX DY [FRAMES]         press at its centre, move by DX, DY canvas units over FRAMES
//                                    frames (default 10), release
//   back                             the back key
//   pick PATH INDEX                  choose an option of the object's Dropdown (Dropdown.Select)
//   toggle PATH                      flip the object's Toggle (Toggle.Click)
//   call PATH Type.Operation [ARG]   call a registered operation (ARG: true/false, number, text)
//   watch PATH Type.Event            print "event PATH Type.Event ARG" at each raise from now on
//   await PATH Type.Event [SECONDS]  step frames until the event is raised (default limit 60 s);
//                                    a raise during the command before it counts
//   get PATH Type.field              print "value PATH Type.field VALUE"
//   expect PATH Type.field VALUE     fail unless the field reads VALUE (the rest of the line),
//                                    compared as the scene reads values (ReadBackMatches)
//   screenshot FILE                  draw the current frame to a PNG file
//   quit                             end the script here
//
// Taps and drags go through the scene's input routing like a finger would: the object under the
// point takes them. Every command that acts steps at least one frame after its input.
//
// A UTF-8 byte order mark at the start of the text is skipped.
//
// A script is outside input. The whole script is checked before it runs: unknown commands (the
// message lists the known ones), word counts, numbers (finite, in range: waits and limits of at
// most MaxSeconds, frame counts of at most MaxFrames). While it runs, a failing command or an
// operation that throws ends it. Every error is a ScriptError naming the script file and line.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "scene/TypeRegistry.h"

namespace SceneFile {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneScript {
public:
    // The longest wait or await limit, in seconds, and the most frames one command may step.
    static constexpr double MaxSeconds = 24 * 3600;
    static constexpr long MaxFrames = 10'000'000;

    struct Hooks {
        std::function<void()> step;                          // one frame
        std::function<void(const std::string&)> print;       // a line of output
        std::function<void(const std::string&)> screenshot;  // may be empty: the command fails
    };

    // One line of the script: its number, its words, and its text after the command word
    // (comment removed, blanks trimmed) for commands whose last argument is the rest of the line.
    struct Command {
        int line = 0;
        std::vector<std::string> words;
        std::string text;
        // The text after the first `count` words.
        std::string Rest(std::size_t count) const;
    };

    // Parses the script text; `file` names it in errors. Throws ScriptError.
    SceneScript(const std::string& text, std::string file);
    // Throws ScriptError for a path that is no readable file (a folder, a missing file).
    static SceneScript FromFile(const std::string& path);

    // Runs the commands against the scene. Throws ScriptError naming the line that failed.
    void Run(Engine::Scene& scene, const TypeRegistry& types, const Hooks& hooks) const;

    // "wait SECONDS | wait N frames  step frames ...", one command a line.
    static std::string CommandList();

private:
    std::string _file;
    std::vector<Command> _commands;
};

}  // namespace SceneFile
