/*
 * Turns an ad result into its name, with "Unknown" for values outside the enumeration.
 */
#include "ads/AdsResult.h"

namespace AD {

const char* ToString(AdsResult result) {
    switch (result) {
        case AdsResult::Watched: return "Watched";
        case AdsResult::NotReady: return "NotReady";
        case AdsResult::Error: return "Error";
    }
    return "Unknown";
}

}  // namespace AD
