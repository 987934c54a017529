#pragma once
// Which ad gates the install of an add-on in its description record. Stored as a 32-bit integer.
#include <cstdint>

namespace AddonPageFillIn {

enum class RewardAdType : std::int32_t {
    Inter = 0,  // an interstitial
    Video = 1,  // a rewarded video
};

}  // namespace AddonPageFillIn
