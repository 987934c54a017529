#pragma once
// Fits its object's rectangle to the screen's safe area (clear of notches and system bars) and
// keeps a strip free at the bottom for the banner ad: as tall as the standard 320 x 50 banner,
// 50 dp, in the screen's pixels (the banner is laid out in dp, so on a denser screen it takes
// more pixels). It sets only the anchors, once, on creation; give the rectangle zero offsets so
// that it fills the anchored area. A later change of the safe area is not followed.
#include "engine/Component.h"

namespace Platform {
class IScreen;
}

namespace Utils {

class SaveZoneFitter : public Engine::ComponentOf<SaveZoneFitter> {
public:
    static constexpr float BannerHeightDp = 50;

    // The strip kept for the banner on a screen, in its pixels.
    static float BannerReserve(const Platform::IScreen& screen);

protected:
    void OnCreate() override;
};

}  // namespace Utils
