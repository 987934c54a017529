#pragma once
// Which addresses the app hands to the system browser: absolute ones of the schemes it opens
// (http, https, mailto and the store's market), with something after the scheme. Anything else —
// an address without a scheme, one that begins with "-" and would read as a program option, or
// another scheme (file:, javascript:, intent:...) — is no link the app opens. What follows the
// scheme is the address's own business: it reaches the browser as one argument.
#include <string_view>

namespace Platform {

bool IsOpenableLinkAddress(std::string_view address);

}  // namespace Platform
