#pragma once
// The system browser. The address is handed over as it is, as one argument, never through a shell;
// an address that IsOpenableLinkAddress refuses (platform/LinkAddress.h) is never handed over.
#include <string>

namespace Platform {

class IBrowser {
public:
    virtual ~IBrowser() = default;
    // Opens the address and returns at once; a refused address or a browser that cannot be
    // started is an error line in the log, not an exception.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Platform
