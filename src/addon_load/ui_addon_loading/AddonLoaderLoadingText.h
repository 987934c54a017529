#pragma once
// A percent label that follows an add-on loader by itself: it reads "<n> %" with n the progress
// in whole percent (truncated: 0.995 reads "99 %") and its width grows with the progress up to
// the width its rectangle had at creation. "0 %" at zero width at the start of a load, "100 %"
// at full width at its end whatever the result.
#include "engine/Component.h"

namespace AddonLoad {
class AddonLoader;
}
namespace Engine {
class Text;
}

namespace UI::AddonLoading {

class AddonLoaderLoadingText : public Engine::ComponentOf<AddonLoaderLoadingText> {
public:
    // Scene data.
    AddonLoad::AddonLoader* addonLoader = nullptr;

    void ListReferences(Engine::References& refs) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetLoadingBarProgres(float progress);

    Engine::RectTransform* _transform = nullptr;
    Engine::Text* _text = nullptr;
    float _maxWidth = 0;
};

}  // namespace UI::AddonLoading
