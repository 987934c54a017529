/*
 * Gives each load outcome a fixed name as a string literal, which the caller must not free.
 */
#include "addon_load/AddonLoadResult.h"

namespace AddonLoad {

const char* ToString(AddonLoadResult result) {
    switch (result) {
        case AddonLoadResult::Success: return "Success";
        case AddonLoadResult::DiskIsFull: return "DiskIsFull";
        case AddonLoadResult::UnknownError: return "UnknownError";
        case AddonLoadResult::NoAccess: return "NoAccess";
        case AddonLoadResult::ConnectionError: return "ConnectionError";
        case AddonLoadResult::Abort: return "Abort";
    }
    // A cast number such as 6 matches no case.
    return "Unknown";
}

}  // namespace AddonLoad
