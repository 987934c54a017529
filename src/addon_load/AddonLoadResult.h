#pragma once
// Outcome of an add-on load.
#include <cstdint>

namespace AddonLoad {

enum class AddonLoadResult : std::int32_t {
    Success = 0,          // the file was stored completely
    DiskIsFull = 1,       // an input/output error while fetching or storing the file
    UnknownError = 2,     // any other failure, a server or data-processing error among them
    NoAccess = 3,         // a permission error while fetching or storing the file
    ConnectionError = 4,  // the request ended in the connection-error state without an abort
    Abort = 5,            // the request ended because it was aborted
};

// "Success", "DiskIsFull", ...; "Unknown" for a value outside the enumeration.
inline const char* ToString(AddonLoadResult result) {
    switch (result) {
        case AddonLoadResult::Success:
            return "Success";
        case AddonLoadResult::DiskIsFull:
            return "DiskIsFull";
        case AddonLoadResult::UnknownError:
            return "UnknownError";
        case AddonLoadResult::NoAccess:
            return "NoAccess";
        case AddonLoadResult::ConnectionError:
            return "ConnectionError";
        case AddonLoadResult::Abort:
            return "Abort";
    }
    return "Unknown";
}

}  // namespace AddonLoad
