#pragma once
// How scene files give a load result (SetActiveOnAddonLoad's results): its name ("Success",
// "Abort", ...) or its number. The reader and the reference's kind of the field.
#include <string>

#include "addon_load/AddonLoadResult.h"
#include "scene/FieldDescription.h"
#include "scene/FieldReader.h"

namespace SceneFile {

AddonLoad::AddonLoadResult ReadAddonLoadResult(const SceneNode& node);

template <>
struct FieldReader<AddonLoad::AddonLoadResult> {
    static AddonLoad::AddonLoadResult Read(const SceneNode& node, const LoadContext&) {
        return ReadAddonLoadResult(node);
    }
};

template <>
struct FieldKind<AddonLoad::AddonLoadResult> {
    static std::string Name(const TypeNamer&) {
        return "load result: Success, DiskIsFull, UnknownError, NoAccess, ConnectionError or "
               "Abort";
    }
};

}  // namespace SceneFile
