#pragma once
// Opens an address given by a control (a button wired in the scene with a fixed address) in the
// system browser, as it is, when it is a link the app opens (an absolute address that opens no
// local file and runs no code, see platform/LinkAddress.h); any other address is an error line in
// the log and opens nothing.
#include <string>

#include "engine/Component.h"

namespace Platform {
struct Services;
}

namespace Utils {

class LinkOpener : public Engine::ComponentOf<LinkOpener> {
public:
    void OpenLink(const std::string& link);

    // The same check and hand-over, for every component that opens links.
    static void Open(Platform::Services& services, const std::string& link);
};

}  // namespace Utils
