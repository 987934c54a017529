/*
 * Builds one registry of component types by running the areas' registration functions in a fixed
 * order on the first call of BuiltInTypes(), then gives every caller the same read-only object.
 */
#include "system/AllTypes.h"

#include "addon_load/AddonLoadTypes.h"
#include "addon_load/ui_addon_loading/LoadingFeedbackTypes.h"
#include "addon_page/AddonPageTypes.h"
#include "ads/AdsTypes.h"
#include "language/LanguageTypes.h"
#include "scene/engine_types/EngineTypes.h"
#include "ui/PagesTypes.h"
#include "utils/UtilsTypes.h"

namespace SceneFile {

const TypeRegistry& BuiltInTypes() {
    // Filled inside a lambda so that the result can be const. If a registration throws, the static
    // stays uninitialized and the next call starts over.
    static const TypeRegistry registry = [] {
        TypeRegistry r;
        // A new area adds its line here and its <Area>Types.cpp in its own folder.
        RegisterEngineTypes(r);
        RegisterAddonLoadTypes(r);
        RegisterEngineControlsAndMediaTypes(r);
        RegisterLoadingFeedbackTypes(r);
        RegisterAddonPageTypes(r);
        RegisterLanguageTypes(r);
        RegisterPagesTypes(r);
        RegisterAdsTypes(r);
        RegisterUtilsTypes(r);
        return r;
    }();
    return registry;
}

}  // namespace SceneFile
