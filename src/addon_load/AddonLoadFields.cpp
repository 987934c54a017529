/*
 * Turns a scene node into a load result by giving ReadEnumValue a table of result names and
 * numbers.
 */
#include "addon_load/AddonLoadFields.h"

#include <utility>
#include <vector>

#include "scene/TypeRegistry.h"

namespace SceneFile {

AddonLoad::AddonLoadResult ReadAddonLoadResult(const SceneNode& node) {
    using AddonLoad::AddonLoadResult;
    // Built once, on the first call. Names come from ToString, so a new result must be added to
    // this list as well as there.
    static const std::vector<std::pair<std::string, int>> names = [] {
        std::vector<std::pair<std::string, int>> out;
        for (auto r : {AddonLoadResult::Success, AddonLoadResult::DiskIsFull,
                       AddonLoadResult::UnknownError, AddonLoadResult::NoAccess,
                       AddonLoadResult::ConnectionError, AddonLoadResult::Abort}) {
            out.emplace_back(AddonLoad::ToString(r), static_cast<int>(r));
        }
        return out;
    }();
    return static_cast<AddonLoadResult>(ReadEnumValue(node, names));
}

}  // namespace SceneFile
