/*
 * Maps each transfer state to its enumerator's name for text output.
 */
#include "platform/IHttpRequest.h"

namespace Platform {

const char* ToString(HttpResult r) {
    switch (r) {
        case HttpResult::InProgress: return "InProgress";
        case HttpResult::Success: return "Success";
        case HttpResult::ConnectionError: return "ConnectionError";
        case HttpResult::ProtocolError: return "ProtocolError";
        case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators, since every case returns.
    return "Unknown";
}

}  // namespace Platform
