// The scene file loader on any text: it returns a complete scene or throws SceneLoadError, and
// nothing else happens (no crash, no other exception, no hang, no file read outside the assets
// folder). The assets folder is the demo app's, so asset paths in the input can name real files.
//
// A scene that loaded is destroyed unrun: no component hook runs during loading, so running
// frames would test the components, not the loader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "scene/SceneLoadError.h"
#include "scene/SceneLoader.h"
#include "system/AllTypes.h"

#ifndef ADDON_DEMO_ASSETS
#error "ADDON_DEMO_ASSETS names the demo app's assets folder"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SceneFile::SceneLoader loader(SceneFile::BuiltInTypes());
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto scene = loader.LoadText(text, "scene.json", ADDON_DEMO_ASSETS, nullptr);
    } catch (const SceneFile::SceneLoadError&) {
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scene file: loading raised something other than SceneLoadError: %s\n",
                     e.what());
        std::abort();
    }
    return 0;
}
