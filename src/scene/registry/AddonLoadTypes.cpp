// Scene fields of the add-on delivery components.
#include "addon_load/AddonLoader.h"
#include "scene/registry/BuiltInTypes.h"

namespace SceneFile {

// Makes the add-on loader usable from scene files: its message texts and server settings are
// filled from fields, its operations start, stop and open an add-on, and its events report back to
// whatever the scene wires to them. The mod name can be set at load as a property or later through
// SetModName, both by the same setter.
void RegisterAddonLoadTypes(TypeRegistry& registry) {
    using AddonLoad::AddonLoader;
    // The quoted names must match the scenes letter for letter, whatever their spelling. AddonLoad
    // is registered twice, without an argument and with a name, so the two differ only by
    // argument. OnModLoadEnd passes its result on as text through ToString.
    registry.Add<AddonLoader>("AddonLoader")
        .Field("mineNotInstallMessageBoxLocalizedStrings",
               &AddonLoader::mineNotInstallMessageBoxLocalizedStrings)
        .Field("noAccsesMessageBoxLocalizedStrings",
               &AddonLoader::noAccsesMessageBoxLocalizedStrings)
        .Field("diskIsFullMessageBoxLocalizedStrings",
               &AddonLoader::diskIsFullMessageBoxLocalizedStrings)
        .Field("connectionErrorMessageBoxLocalizedStrings",
               &AddonLoader::connectionErrorMessageBoxLocalizedStrings)
        .Field("fileDeletedOrMovedMessageBoxLocalizedStrings",
               &AddonLoader::fileDeletedOrMovedMessageBoxLocalizedStrings)
        .Field("unknownErrorMessageBoxLocalizedStrings",
               &AddonLoader::unknownErrorMessageBoxLocalizedStrings)
        .Field("serverPath", &AddonLoader::serverPath)
        .Field("isLoadFromServer", &AddonLoader::isLoadFromServer)
        .Property("ModName", &AddonLoader::SetModName, &AddonLoader::ModName)
        .Event("OnModLoadStart", &AddonLoader::OnModLoadStart)
        .Event<AddonLoad::AddonLoadResult>(
            "OnModLoadEnd", &AddonLoader::OnModLoadEnd,
            [](AddonLoad::AddonLoadResult r) { return AddonLoad::ToString(r); })
        .Watchable<float>("OnModProgressUpdate", &AddonLoader::OnModProgressUpdate)
        .Operation("AddonLoad", [](AddonLoader& l) { l.AddonLoad(); })
        .OperationWith<std::string>("AddonLoad",
                                    [](AddonLoader& l, std::string name) { l.AddonLoad(name); })
        .Operation("StopLoadingAddon", [](AddonLoader& l) { l.StopLoadingAddon(); })
        .Operation("OpenAddon", [](AddonLoader& l) { l.OpenAddon(); })
        .Operation("SetModName", &AddonLoader::SetModName);
}

}  // namespace SceneFile
