#pragma once
// The commands of a scene script (SceneScript.h), as a table: each with its name, the words it
// takes, a line of help, a check run when the script is parsed, and what it does when run.
// Private to the script: SceneScript parses with it and runs its handlers.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/tools/SceneScript.h"
#include "engine/Scene.h"
#include "scene/TypeRegistry.h"

namespace SceneFile::Script {

// What a running command may use; its failures name the script line.
class Context {
public:
    Context(Engine::Scene& scene, const TypeRegistry& types, const SceneScript::Hooks& hooks,
            const SceneScript::Command& command, const std::string& file)
        : scene(scene), types(types), hooks(hooks), command(command), _file(file) {}

    [[noreturn]] void Fail(const std::string& message) const;

    Engine::GameObject& Object(const std::string& path) const;
    // The object's first component of the registered type.
    std::pair<const ComponentType*, Engine::Component*> Component(
        const std::string& path, const std::string& typeName) const;
    // "Type.Name" split at its dot.
    std::pair<std::string, std::string> Split(const std::string& qualified) const;
    // The centre of an active object's rectangle, where a finger would touch it.
    Engine::Vector2 Centre(const std::string& path) const;
    void Call(const std::string& path, const std::string& typeName, const std::string& operation,
              const Argument& argument) const;
    // The text a field or state reads as (ReadBack.h).
    std::string ReadBack(const std::string& path, const std::string& qualified) const;

    Engine::Scene& scene;
    const TypeRegistry& types;
    const SceneScript::Hooks& hooks;
    const SceneScript::Command& command;
    // For an await: the flag that its event's raises set, watched from before the command ahead
    // of it ran (ArmAwait); empty: the await watches from its own start.
    std::shared_ptr<bool> raised;

private:
    const std::string& _file;
};

struct CommandEntry {
    std::string name;
    std::string arguments;  // "PATH DX DY [FRAMES]"
    std::string help;
    std::size_t minWords = 0;  // words after the command's name
    std::size_t maxWords = 0;
    // Run when the script is parsed; throws std::invalid_argument saying what is wrong.
    std::function<void(const SceneScript::Command&)> check;
    std::function<void(Context&)> run;  // empty: ends the script (quit)
};

const std::vector<CommandEntry>& Commands();

// Starts watching the event of an await before the command ahead of it runs, so that a raise
// that command causes (a tap whose load ends in that frame) counts for the await. Empty when the
// object, its component or the event is not there yet: the await then looks again itself, and
// fails there with its own line.
std::shared_ptr<bool> ArmAwait(Context& await);
const CommandEntry* FindCommand(const std::string& name);
std::string CommandNames();

}  // namespace SceneFile::Script
