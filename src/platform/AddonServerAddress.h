#pragma once
// Which addresses add-on files may be fetched from: the command line's --server and a scene's
// AddonLoader.serverPath are held to the same rule, so that a scene that passes the check runs
// the same as the command line would have it.
//
// Accepted: the scheme http, https or file (in any case) followed by "://";
// - http and https then name a host (a user "name@" before it, a port ":8000" after it, digits
//   only and at most 65535, and a bracketed IPv6 address "[::1]" are allowed);
// - file then gives an absolute path ("file:///srv/files"), optionally after the host
//   "localhost" (the only host a file address may name).
// Nowhere a space or a control character: no well-formed address holds one, and the download
// library would refuse it only at the first install.
#include <string>
#include <string_view>

namespace Platform {

// Why `address` is no address add-on files are fetched from ("" when it is one), as a phrase
// that follows the name of what holds it: "needs an address with the scheme http, https or
// file and, for http and https, a host (like http://127.0.0.1:8000/files), got '...'".
std::string AddonServerAddressProblem(std::string_view address);

}  // namespace Platform
