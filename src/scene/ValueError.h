#pragma once
// A scene value that a field reader cannot take, with where inside the field it sits
// ("[2].object" for the object of the third entry of a list field).
//
// Readers throw it; the loader turns it into a SceneLoadError that names the file, the object path
// and the field.
#include <stdexcept>
#include <string>

namespace SceneFile {

class ValueError : public std::runtime_error {
public:
    explicit ValueError(const std::string& message, std::string where = {})
        : std::runtime_error(message), _where(std::move(where)) {}

    // Where inside the field, outermost first; empty for the field itself.
    const std::string& Where() const { return _where; }
    // The same error one level further out: prefix is "[3]" or ".member".
    ValueError Within(const std::string& prefix) const {
        return ValueError(what(), prefix + _where);
    }

private:
    std::string _where;
};

}  // namespace SceneFile
