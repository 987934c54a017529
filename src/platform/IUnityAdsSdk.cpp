/*
 * Turns the ad SDK's error and completion enums into fixed upper-case names for log lines. The
 * argument's enum type picks the overload, and the returned literals live as long as the program,
 * so a caller may keep the pointer and must not free it.
 */
#include "platform/IUnityAdsSdk.h"

namespace Platform {

const char* ToString(UnityAdsInitializationError error) {
    switch (error) {
        case UnityAdsInitializationError::Unknown:
            return "UNKNOWN";
        case UnityAdsInitializationError::InternalError:
            return "INTERNAL_ERROR";
        case UnityAdsInitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case UnityAdsInitializationError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; without it the
    // function would end with no return value. The switch has no default, so a compiler can warn
    // when a new enumerator lacks a case.
    return "UNKNOWN";
}

const char* ToString(UnityAdsLoadError error) {
    switch (error) {
        case UnityAdsLoadError::Unknown:
            return "UNKNOWN";
        case UnityAdsLoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case UnityAdsLoadError::InternalError:
            return "INTERNAL_ERROR";
        case UnityAdsLoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case UnityAdsLoadError::NoFill:
            return "NO_FILL";
        case UnityAdsLoadError::Timeout:
            return "TIMEOUT";
    }
    // Same text as the Unknown case, so a log line cannot tell an unlisted value from a real
    // Unknown.
    return "UNKNOWN";
}

const char* ToString(UnityAdsShowError error) {
    switch (error) {
        case UnityAdsShowError::Unknown:
            return "UNKNOWN";
        case UnityAdsShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case UnityAdsShowError::NotReady:
            return "NOT_READY";
        case UnityAdsShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case UnityAdsShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case UnityAdsShowError::NoConnection:
            return "NO_CONNECTION";
        case UnityAdsShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case UnityAdsShowError::InternalError:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

// The state says how a show ended, not that it failed; failures go through the show error
// overload.
const char* ToString(UnityAdsShowCompletionState state) {
    switch (state) {
        case UnityAdsShowCompletionState::Skipped:
            return "SKIPPED";
        case UnityAdsShowCompletionState::Completed:
            return "COMPLETED";
        case UnityAdsShowCompletionState::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

}  // namespace Platform
