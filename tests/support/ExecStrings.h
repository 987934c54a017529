#pragma once
// The arguments or the environment of a process to start, as exec and posix_spawn take them: the
// strings, and a null-terminated array of pointers into them.
//
//   ExecStrings argv({"unshare", "-rm", "--", exe});
//   ExecStrings envp(EnvironmentWith({{"NAME", "value"}}));
//   posix_spawnp(&pid, "unshare", &actions, nullptr, argv.Data(), envp.Data());
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace TestSupport {

class ExecStrings {
public:
    explicit ExecStrings(std::vector<std::string> strings) : _strings(std::move(strings)) {
        for (auto& s : _strings) _pointers.push_back(s.data());
        _pointers.push_back(nullptr);
    }
    ExecStrings(const ExecStrings&) = delete;
    ExecStrings& operator=(const ExecStrings&) = delete;

    char* const* Data() const { return _pointers.data(); }

private:
    std::vector<std::string> _strings;
    std::vector<char*> _pointers;
};

// This process's environment as "NAME=value" entries, with the given variables set.
inline std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& set) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : set) env[name] = value;
    std::vector<std::string> entries;
    for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
    return entries;
}

}  // namespace TestSupport
