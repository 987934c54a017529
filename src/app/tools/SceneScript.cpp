#include "app/tools/SceneScript.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "app/tools/ScriptCommands.h"

namespace SceneFile {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line without its comment: a '#' that starts the line or follows a blank, and is followed
// by a blank or the line's end.
std::string WithoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        const bool opens = i == 0 || Blank(line[i - 1]);
        const bool closes = i + 1 == line.size() || Blank(line[i + 1]);
        if (opens && closes) return line.substr(0, i);
    }
    return line;
}

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && Blank(text[begin])) ++begin;
    while (end > begin && Blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::string SceneScript::Command::Rest(std::size_t count) const {
    // Skip `count` words of the text, then the blanks after them.
    std::size_t at = 0;
    for (std::size_t w = 0; w < count; ++w) {
        while (at < text.size() && Blank(text[at])) ++at;
        while (at < text.size() && !Blank(text[at])) ++at;
    }
    return Trimmed(text.substr(at));
}

SceneScript::SceneScript(const std::string& text, std::string file) : _file(std::move(file)) {
    // Editors on some systems start a UTF-8 file with a byte order mark; it is no part of the
    // first command.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size())
                                                          : text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        Command c;
        c.line = line;
        c.text = Trimmed(WithoutComment(raw));
        std::istringstream words(c.text);
        for (std::string w; words >> w;) c.words.push_back(w);
        if (c.words.empty()) continue;
        auto fail = [&](const std::string& message) {
            throw ScriptError(_file + ":" + std::to_string(line) + ": " + message);
        };
        const Script::CommandEntry* command = Script::FindCommand(c.words[0]);
        if (!command)
            fail("unknown command '" + c.words[0] + "' (known: " + Script::CommandNames() + ")");
        const std::size_t args = c.words.size() - 1;
        if (args < command->minWords || args > command->maxWords) {
            fail("wrong number of words for '" + c.words[0] + "': " + command->name +
                 (command->arguments.empty() ? "" : " " + command->arguments));
        }
        if (command->check) {
            try {
                command->check(c);
            } catch (const std::invalid_argument& e) {
                const std::string what = e.what();
                fail(what.rfind(c.words[0] + " ", 0) == 0 ? what : c.words[0] + ": " + what);
            }
        }
        _commands.push_back(std::move(c));
    }
}

SceneScript SceneScript::FromFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw ScriptError(path + ": is a folder, not a script file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ScriptError(path + ": cannot read the script");
    return SceneScript(text.str(), path);
}

void SceneScript::Run(Engine::Scene& scene, const TypeRegistry& types, const Hooks& hooks) const {
    std::shared_ptr<bool> raised;  // the next await's, watched since before this command
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        const Command& c = _commands[i];
        const Script::CommandEntry& command = *Script::FindCommand(c.words[0]);
        if (!command.run) return;  // quit
        // An await counts the raises since the command before it began: that command's last
        // frame may be the one that raises (a tap whose load ends at once).
        std::shared_ptr<bool> next;
        if (i + 1 < _commands.size() && _commands[i + 1].words[0] == "await") {
            Script::Context await(scene, types, hooks, _commands[i + 1], _file);
            next = Script::ArmAwait(await);
        }
        Script::Context context(scene, types, hooks, c, _file);
        context.raised = std::move(raised);
        command.run(context);
        raised = std::move(next);
    }
}

std::string SceneScript::CommandList() {
    std::string out;
    for (const Script::CommandEntry& c : Script::Commands()) {
        std::string usage = c.name + (c.arguments.empty() ? "" : " " + c.arguments);
        if (usage.size() < 31) usage.resize(31, ' ');
        out += "  " + usage + " " + c.help + "\n";
    }
    return out;
}

}  // namespace SceneFile
