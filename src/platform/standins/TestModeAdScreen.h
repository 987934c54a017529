#pragma once
// What the test-mode ad SDKs have on screen, for a window to draw and a headless run to print:
// a full-screen ad (an interstitial with a close control, or a rewarded video with a countdown
// and a close control) and a 320 x 50 banner at the bottom.
#include <string>

namespace Platform {

class ILog;

struct TestModeAdOptions {
    // Where the SDKs write, as information lines, what the app hands them: unit ids and
    // placements at each load, request extras, consent metadata, test mode. May be null.
    ILog* log = nullptr;
    // How long a load takes, and the share of loads that bring an ad (the others fail, "No fill").
    double loadDelaySeconds = 0.5;
    double fillRate = 1.0;
    // The share of shows of a loaded full-screen ad that fail.
    double showFailureRate = 0.0;
    // A rewarded video earns its reward after this long; closing it earlier earns none.
    double rewardedSeconds = 5.0;
    // A full-screen ad closes by itself after this long (for headless runs); 0: only when closed.
    double autoCloseSeconds = 0.0;
    // The seed of the fill and failure draws, so that a run can be repeated.
    unsigned seed = 1;
};
// The SDKs count these times on the run clock of the timer they are given: the wall clock, as real
// SDKs do, or the frames' time in runs that step frames faster than real time.

struct TestModeAdScreen {
    enum class FullScreen { None, Interstitial, Rewarded };
    FullScreen fullScreen = FullScreen::None;
    std::string network;           // "Admob" or "UnityAds"
    std::string unitId;            // AdMob unit id or Unity Ads placement id
    double rewardSecondsLeft = 0;  // the countdown of a rewarded video
    bool bannerVisible = false;
    int bannerWidth = 320;
    int bannerHeight = 50;
};

}  // namespace Platform
