#pragma once
// Outcomes of an add-on load and of an open.
#include <cstdint>
#include <string>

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

// How one load ended, for whoever tells a person about it: the result OnModLoadEnd carries, where
// the load asked for the file (the escaped server address, or the file among the packaged assets)
// and, for a failure, why in its own words (the request's error text, or the message of the error
// that ended it: a refused name, a file that could not be written). The reason is "" after Success
// and Abort.
struct AddonLoadOutcome {
    AddonLoadResult result = AddonLoadResult::Success;
    std::string source;
    std::string reason;

    bool operator==(const AddonLoadOutcome&) const = default;
};

// How an open ended. For every value but Opened and NotCreated the player was shown a notice
// (unless the notice itself could not be shown: that is in the log).
enum class AddonOpenResult : std::int32_t {
    Opened,            // the stored file was handed to the game
    FileMissing,       // no stored add-on under the name (the file-deleted-or-moved notice)
    GameNotInstalled,  // the game is not on the device (the not-installed notice)
    Failed,            // handing it over failed (the unknown-error notice, and a report)
    NotCreated,        // the loader was not created: no notice exists to show (an error line)
};

// "Opened", "FileMissing", ...; "Unknown" for a value outside the enumeration.
inline const char* ToString(AddonOpenResult result) {
    switch (result) {
        case AddonOpenResult::Opened:
            return "Opened";
        case AddonOpenResult::FileMissing:
            return "FileMissing";
        case AddonOpenResult::GameNotInstalled:
            return "GameNotInstalled";
        case AddonOpenResult::Failed:
            return "Failed";
        case AddonOpenResult::NotCreated:
            return "NotCreated";
    }
    return "Unknown";
}

}  // namespace AddonLoad
