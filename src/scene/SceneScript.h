#pragma once
// A script of user actions for a headless run: one command a line, '#' starts a comment.
//
//   wait SECONDS | wait N frames     step frames for that much unscaled time, or N frames
//   tap PATH                         press and release at the centre of the object's rectangle
//   tap-link PATH [N]                press and release on link N (default 0) of the texts at PATH
//                                    and below it, counted in drawing order
//   drag PATH DX DY [FRAMES]         press at its centre, move by DX, DY canvas units over FRAMES
//                                    frames (default 10), release
//   back                             the back key
//   pick PATH INDEX                  choose an option of the object's Dropdown (Dropdown.Select)
//   toggle PATH                      flip the object's Toggle (Toggle.Click)
//   call PATH Type.Operation [ARG]   call a registered operation (ARG: true/false, number, text)
//   watch PATH Type.Event            print "event PATH Type.Event ARG" at each raise from now on
//   await PATH Type.Event [SECONDS]  step frames until the event is raised (default limit 60 s)
//   screenshot FILE                  draw the current frame to a PNG file
//   quit                             end the script here
//
// Taps and drags go through the scene's input routing like a finger would: the object under the
// point takes them. Every command steps at least one frame after its input. The whole script is
// checked before it runs; errors name the script file and line (ScriptError).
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
    struct Hooks {
        std::function<void()> step;                          // one frame
        std::function<void(const std::string&)> print;       // a line of output
        std::function<void(const std::string&)> screenshot;  // may be empty: the command fails
    };

    // Parses the script text; `file` names it in errors. Throws ScriptError.
    SceneScript(const std::string& text, std::string file);
    static SceneScript FromFile(const std::string& path);

    // Runs the commands against the scene. Throws ScriptError naming the line that failed.
    void Run(Engine::Scene& scene, const TypeRegistry& types, const Hooks& hooks) const;

private:
    struct Command {
        int line;
        std::vector<std::string> words;
    };
    void RunCommand(const Command& c, Engine::Scene& scene, const TypeRegistry& types, const Hooks& hooks) const;
    [[noreturn]] void Fail(const Command& c, const std::string& message) const;

    std::string _file;
    std::vector<Command> _commands;
};

}  // namespace SceneFile
