#pragma once
// Outcome of showing an ad, and the ad networks.
#include <functional>

namespace AD {

enum class AdsResult : int { Watched = 0, NotReady = 1, Error = 2 };

enum class AdsMediator : int { Admob = 0, UnityAds = 1 };

// A result callback; may be empty, and every caller tests for that.
using AdsResultAction = std::function<void(AdsResult)>;

inline const char* ToString(AdsResult result) {
    switch (result) {
        case AdsResult::Watched:
            return "Watched";
        case AdsResult::NotReady:
            return "NotReady";
        case AdsResult::Error:
            return "Error";
    }
    return "Unknown";
}

}  // namespace AD
