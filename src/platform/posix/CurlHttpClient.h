#pragma once
// The desktop HTTP client: makes CurlHttpRequests with one set of options. See CurlHttpRequest.h
// for what a request guarantees. Thread-safe.
#include "platform/IHttpRequest.h"
#include "platform/posix/CurlHttpRequest.h"

namespace Platform {

class CurlHttpClient : public IHttpClient {
public:
    explicit CurlHttpClient(CurlHttpOptions options = {});
    // Throws std::invalid_argument for a location that is no http(s)/file URL nor absolute path.
    std::shared_ptr<IHttpRequest> Get(const std::string& location) override;
    // See PartialFiles.h for what counts as a leftover.
    void RemoveLeftovers(const std::string& directory) override;
    const CurlHttpOptions& Options() const { return _options; }

private:
    const CurlHttpOptions _options;
};

}  // namespace Platform
