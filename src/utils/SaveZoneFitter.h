#pragma once
// Fits its object's rectangle to the screen's safe area (clear of notches and system bars) and
// keeps a strip of 100 pixels free at the bottom for the banner ad (twice the 50 pixel height of
// the standard 320 x 50 banner, unscaled by density). It sets only the anchors, once, on
// creation; give the rectangle zero offsets so that it fills the anchored area. A later change of
// the safe area is not followed.
#include "engine/Component.h"

namespace Utils {

class SaveZoneFitter : public Engine::ComponentOf<SaveZoneFitter> {
public:
    static constexpr float BannerReserve = 2 * 50;

protected:
    void OnCreate() override;
};

}  // namespace Utils
