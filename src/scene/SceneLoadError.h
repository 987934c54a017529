#pragma once
// Why a scene could not be loaded: the file, the object path (empty for errors outside the object
// tree, such as assets), the field (empty when the error is not about one field) and the reason.
// what() reads "FILE: object 'PATH', field 'FIELD': REASON" with the absent parts left out.
#include <stdexcept>
#include <string>

namespace SceneFile {

class SceneLoadError : public std::runtime_error {
public:
    SceneLoadError(std::string file, std::string objectPath, std::string field, std::string reason);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& Field() const { return _field; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _field;
    std::string _reason;
};

}  // namespace SceneFile
