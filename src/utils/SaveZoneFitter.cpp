/*
 * Turns the screen's safe area from pixels into anchor fractions of its width and height.
 */
#include "utils/SaveZoneFitter.h"

#include "platform/Services.h"

namespace Utils {

float SaveZoneFitter::BannerReserve(const Platform::IScreen& screen) {
    return BannerHeightDp * screen.Density();
}

void SaveZoneFitter::OnCreate() {
    const Platform::IScreen& screen = Services().screen;
    const Platform::PixelRect safe = screen.SafeArea();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    Engine::RectTransform& t = Transform();
    // Only the bottom anchor rises by the banner strip: at density 2 that is 100 pixels, or 0.05
    // of a 2000-pixel height.
    t.anchorMin = {safe.x / width, (safe.y + BannerReserve(screen)) / height};
    t.anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
}

}  // namespace Utils
