#include "platform/desktop/CurlHttpClient.h"

namespace Platform {

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : _options(std::move(options)) {}

std::shared_ptr<IHttpRequest> CurlHttpClient::Get(const std::string& location) {
    return std::make_shared<CurlHttpRequest>(location, _options);
}

}  // namespace Platform
