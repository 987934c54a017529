// Scene fields of the add-on delivery components.
#include "addon_load/AddonLoadTypes.h"

#include <string>
#include <vector>

#include "addon_load/AddonLoader.h"
#include "engine/Scene.h"
#include "scene/SceneCheck.h"

namespace SceneFile {

namespace {

// A name no load can store (one of the app's own files, or no file at all) is the author's
// mistake: it is named here rather than at the first install on a phone. An empty name is set at
// run time (the page filler gives it).
void CheckLoaderAddonNamesCanBeStored(const Engine::Scene& scene, SceneCheckReport& report) {
    // Holds plain pointers to components of the scene being checked, used only during this call.
    std::vector<const AddonLoad::AddonLoader*> loaders;
    // The search starts at the scene's root, so loaders are found below it and not just on one
    // known object.
    scene.Root().GetComponentsInChildren(loaders);
    // The loop doesn't stop at the first bad name, so one check can report several loaders.
    for (const AddonLoad::AddonLoader* loader : loaders) {
        // Skipped before NameProblem is asked, so a name left for run time is not reported,
        // whatever NameProblem would say about an empty one.
        if (loader->ModName().empty()) continue;
        // An empty string from NameProblem means the name is acceptable. Otherwise its text
        // becomes the first half of the message, and the advice after the semicolon completes it,
        // so NameProblem's text should not end in a full stop. The report is tied to this loader
        // and to "ModName", the same name the property is registered under below.
        if (const std::string problem = AddonLoad::AddonLoader::NameProblem(loader->ModName());
            !problem.empty())
            report.Problem(*loader, "ModName", problem + "; give the add-on another file name");
    }
}

}  // namespace

// Describes AddonLoader to the scene file registry in one chained call: its settings, the rules on
// their values, its events and the operations that can be called on it. The quoted names are
// separate from the C++ members, so renaming a member leaves the registered name as it was, while
// changing a quoted name changes what a scene has to write.
void RegisterAddonLoadTypes(TypeRegistry& registry) {
    using AddonLoad::AddonLoader;
    // The check looks at a whole scene, unlike the rules in the chain below, which are functions
    // of AddonLoader itself.
    registry.AddCheck(CheckLoaderAddonNamesCanBeStored);
    // Order matters when editing this chain: the size and hash rules carry no field name and stand
    // directly after their fields, while the serverPath rule names its field and can stand apart
    // from it. ModName is a property, so setting it goes through SetModName instead of writing a
    // member. "AddonLoad" is registered twice, once without an argument, for the loader's own
    // ModName, and once with the name to load as text. The lambda given to OnModLoadEnd supplies
    // the result's name beside its number, for example "Abort" for 5.
    registry
        .Add<AddonLoader>("AddonLoader",
                          "downloads the add-on into the app's storage and hands it to the game")
        .Field("mineNotInstallMessageBoxLocalizedStrings",
               &AddonLoader::mineNotInstallMessageBoxLocalizedStrings,
               "notice when the game is not installed")
        .Field("noAccsesMessageBoxLocalizedStrings",
               &AddonLoader::noAccsesMessageBoxLocalizedStrings,
               "notice when the storage cannot be written")
        .Field("diskIsFullMessageBoxLocalizedStrings",
               &AddonLoader::diskIsFullMessageBoxLocalizedStrings,
               "notice when the storage is full")
        .Field("connectionErrorMessageBoxLocalizedStrings",
               &AddonLoader::connectionErrorMessageBoxLocalizedStrings,
               "notice when the download has no connection")
        .Field("fileDeletedOrMovedMessageBoxLocalizedStrings",
               &AddonLoader::fileDeletedOrMovedMessageBoxLocalizedStrings,
               "notice when the stored file is gone at open")
        .Field("unknownErrorMessageBoxLocalizedStrings",
               &AddonLoader::unknownErrorMessageBoxLocalizedStrings, "notice for any other failure")
        .Field("serverPath", &AddonLoader::serverPath,
               "base address of add-on files, without a trailing \"/\" (the file is "
               "serverPath/ModName)")
        .Field("isLoadFromServer", &AddonLoader::isLoadFromServer,
               "download from serverPath (true) or copy from the packaged assets (false)")
        .Field("modSize", &AddonLoader::modSize,
               "the add-on file's size in bytes; when set, a file of another size is refused (0: "
               "not checked)")
        .Rule(&AddonLoader::ModSizeProblem)
        .Field("modSha256", &AddonLoader::modSha256,
               "the add-on file's SHA-256 in hex; when set, a file with another hash is refused")
        .Rule(&AddonLoader::ModSha256Problem)
        .Rule("serverPath", &AddonLoader::ServerPathProblem)
        .Property("ModName", &AddonLoader::SetModName, &AddonLoader::ModName,
                  "the add-on's file name; the same as AddonPageInformation.modName")
        .Event("OnModLoadStart", &AddonLoader::OnModLoadStart, "raised when a load starts")
        .Event<AddonLoad::AddonLoadResult>(
            "OnModLoadEnd", &AddonLoader::OnModLoadEnd,
            "raised when a load ends, with its result (as a number)",
            [](AddonLoad::AddonLoadResult r) { return AddonLoad::ToString(r); })
        .Watchable<float>("OnModProgressUpdate", &AddonLoader::OnModProgressUpdate,
                          "raised as the download goes on, with its share 0..1")
        .Operation(
            "AddonLoad", [](AddonLoader& l) { l.AddonLoad(); }, "loads the add-on named ModName")
        .OperationWith<std::string>(
            "AddonLoad", [](AddonLoader& l, std::string name) { l.AddonLoad(name); },
            "loads the add-on of that name")
        .Operation(
            "StopLoadingAddon", [](AddonLoader& l) { l.StopLoadingAddon(); },
            "cancels the running download")
        .Operation(
            "OpenAddon", [](AddonLoader& l) { l.OpenAddon(); }, "hands the stored file to the game")
        .Operation("SetModName", &AddonLoader::SetModName, "sets ModName");
}

}  // namespace SceneFile
