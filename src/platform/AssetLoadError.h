#pragma once
// An asset (an image, a sound) could not be loaded: the file is missing or not of a known kind.
// The message names the file and the reason.
#include <stdexcept>

namespace Platform {

class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
