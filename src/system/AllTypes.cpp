#include "system/AllTypes.h"

namespace SceneFile {

const TypeRegistry& BuiltInTypes() {
    static const TypeRegistry registry = [] {
        TypeRegistry r;
        // A new area adds its line here and its <Area>Types.cpp beside this file.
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
