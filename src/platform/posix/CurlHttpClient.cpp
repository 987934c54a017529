/*
 * Builds requests that each take their own copy of the client's options, and passes the cleanup of
 * leftovers to PartialFiles with the same log.
 */
#include "platform/posix/CurlHttpClient.h"

#include "platform/posix/PartialFiles.h"

namespace Platform {

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : _options(std::move(options)) {}

std::shared_ptr<IHttpRequest> CurlHttpClient::Get(const std::string& location) {
    return std::make_shared<CurlHttpRequest>(location, _options);
}

void CurlHttpClient::RemoveLeftovers(const std::string& directory) {
    PartialFiles::RemoveStale(directory, _options.log);
}

}  // namespace Platform
