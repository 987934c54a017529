#include "scene/SceneLoadError.h"

namespace SceneFile {

namespace {
std::string Compose(const std::string& file, const std::string& objectPath, const std::string& field,
                    const std::string& reason) {
    std::string text = file + ": ";
    if (!objectPath.empty()) text += "object '" + objectPath + "'";
    if (!field.empty()) text += std::string(objectPath.empty() ? "" : ", ") + "field '" + field + "'";
    if (!objectPath.empty() || !field.empty()) text += ": ";
    return text + reason;
}
}  // namespace

SceneLoadError::SceneLoadError(std::string file, std::string objectPath, std::string field, std::string reason)
    : std::runtime_error(Compose(file, objectPath, field, reason)),
      _file(std::move(file)),
      _objectPath(std::move(objectPath)),
      _field(std::move(field)),
      _reason(std::move(reason)) {}

}  // namespace SceneFile
