#include "app/AppScene.h"

#include "addon_load/AddonLoader.h"
#include "app/BuiltInScene.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"
#include "window/DecodedPictures.h"
#include "window/DesktopAssetProbe.h"

namespace App {

AddonLoad::AddonLoader* FindLoader(Engine::Scene& scene) {
    std::vector<AddonLoad::AddonLoader*> loaders;
    scene.Root().GetComponentsInChildren(loaders);
    return loaders.empty() ? nullptr : loaders.front();
}

bool StopDownload(Engine::Scene& scene, const std::function<void()>& step, double limitSeconds) {
    AddonLoad::AddonLoader* loader = FindLoader(scene);
    // Before the first frame (a stop during the start) there is no download, and no frame is
    // stepped: the scene ends without having started.
    if (!loader || !loader->IsAddonLoading()) return true;
    loader->StopLoadingAddon();
    using Clock = Engine::DelayTimer::Clock;
    const Engine::DelayTimer& timer = scene.Timer();
    const double until = timer.Now(Clock::Wall) + limitSeconds;
    while (loader->IsAddonLoading() && timer.Now(Clock::Wall) < until) step();
    step();  // the loader's routine sees the end and raises OnModLoadEnd(Abort)
    return !loader->IsAddonLoading();
}

std::unique_ptr<Engine::Scene> MakeScene(const Options& options, Platform::Services& services,
                                         Engine::DelayTimer& timer) {
    std::unique_ptr<Engine::Scene> scene;
    if (options.sceneDir.empty()) {
        scene =
            std::make_unique<Engine::Scene>(&services, Engine::Scene::DefaultCanvasSize, &timer);
        BuildBuiltInScene(*scene, options.serverPath);
    } else {
        // The same load as --check: a scene with a problem is refused with the same messages. A
        // run that draws keeps the pictures that the check decoded, for their first draw.
        const bool draws = !options.headless || !options.screenshot.empty();
        const Window::DesktopAssetProbe probe(draws ? &Window::DecodedPictures::Shared() : nullptr);
        scene = SceneFile::SceneLoader(SceneFile::BuiltInTypes(), &probe)
                    .LoadDirectory(options.sceneDir, &services, &timer);
        if (AddonLoad::AddonLoader* loader = FindLoader(*scene);
            loader && !options.serverPath.empty()) {
            loader->serverPath = options.serverPath;
            loader->isLoadFromServer = true;
        }
    }
    if (AddonLoad::AddonLoader* loader = FindLoader(*scene)) {
        // The scene's size and hash describe the scene's file: another file named on the
        // command line would fail them, so it is taken without them.
        if (options.addonGiven && loader->ModName() != options.addonName) {
            loader->modSize = 0;
            loader->modSha256.clear();
        }
        if (options.sceneDir.empty() || options.addonGiven) loader->SetModName(options.addonName);
    }
    const Engine::Vector2 canvas = scene->CanvasSize();
    scene->SetCanvasSize({canvas.x, canvas.x * options.phoneHeight / options.phoneWidth});
    return scene;
}

}  // namespace App
