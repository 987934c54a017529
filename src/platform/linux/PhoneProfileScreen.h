#pragma once
// The screen of the phone that the desktop app pretends to be: its size in pixels and the insets
// of its notch and system bars, which give the safe area. A setting: the default profile is a
// 1080 x 2340 phone with a 90 pixel notch at the top, 360 dp wide.
#include "platform/IScreen.h"

namespace Platform {

class PhoneProfileScreen : public IScreen {
public:
    struct Profile {
        int width = 1080;
        int height = 2340;
        int topInset = 90;  // notch and status bar
        int bottomInset = 0;
        int leftInset = 0;
        int rightInset = 0;
        // The screen's width in dp; 360 is the width of most phones, whatever their pixels.
        float widthDp = 360;
    };

    PhoneProfileScreen() = default;
    explicit PhoneProfileScreen(Profile profile) : _profile(profile) {}

    int Width() const override { return _profile.width; }
    int Height() const override { return _profile.height; }
    PixelRect SafeArea() const override {
        return PixelRect{
            static_cast<float>(_profile.leftInset), static_cast<float>(_profile.bottomInset),
            static_cast<float>(_profile.width - _profile.leftInset - _profile.rightInset),
            static_cast<float>(_profile.height - _profile.topInset - _profile.bottomInset)};
    }
    float Density() const override { return static_cast<float>(_profile.width) / _profile.widthDp; }
    void SetProfile(Profile profile) { _profile = profile; }

private:
    Profile _profile;
};

}  // namespace Platform
