#pragma once
// A loading bar that follows an add-on loader by itself: empty at the start of a load, the
// progress while it runs, full at its end whatever the result (Abort and failures included).
// The bar is the fill amount of the image widget on its own object.
#include "engine/Component.h"

namespace AddonLoad {
class AddonLoader;
}
namespace Engine {
class Image;
}

namespace UI::AddonLoading {

class AddonLoaderLoadingBar : public Engine::ComponentOf<AddonLoaderLoadingBar> {
public:
    // Scene data.
    AddonLoad::AddonLoader* addonLoader = nullptr;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetLoadingBarProgres(float progress);

    Engine::Image* _image = nullptr;
};

}  // namespace UI::AddonLoading
