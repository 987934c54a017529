// The addresses add-on files are fetched from: one rule for --server and a scene's serverPath.
#include "platform/AddonServerAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An accepted address gives an empty text, not a flag. The accepted shapes include a scheme in
// upper case, a user name before the host, an IPv6 host in brackets with a port after it, a host
// followed directly by a query, and file addresses whose host is empty or localhost.
TEST(AddonServerAddress, TakesHttpHttpsAndFileAddressesThatNameWhereTheFilesAre) {
    for (const std::string& address : std::vector<std::string>{
             "http://127.0.0.1:8000/files", "https://addons.example.com/files",
             "HTTPS://Example.com", "http://user@[::1]:8080/files", "https://example.com?x=1",
             "file:///srv/files", "file://localhost/srv/files"}) {
        EXPECT_EQ(Platform::AddonServerAddressProblem(address), "") << address;
    }
}

TEST(AddonServerAddress, RefusesAddressesWithoutSchemeHostOrPathNamingTheAddress) {
    for (const std::string& address : std::vector<std::string>{
             "", "example.com/files", "//example.com/files", "ftp://127.0.0.1/files",
             "http:///files", "https://", "http://:8000/files", "http://example.com:/files",
             "http://example.com:99999/files", "http://example.com:80a/files", "http://[::1/files",
             "https://example.com/my files", "file://", "file://server/files",
             "javascript://alert(1)"}) {
        const std::string problem = Platform::AddonServerAddressProblem(address);
        // The whole message is compared, with the address quoted unchanged, so the empty address
        // ends it in got ''. Port 99999 is refused because a port has 16 bits and ends at 65535.
        EXPECT_EQ(problem,
                  "needs an address with the scheme http, https or file and, for http and https, "
                  "a host (like http://127.0.0.1:8000/files), got '" +
                      address + "'")
            << address;
    }
}
