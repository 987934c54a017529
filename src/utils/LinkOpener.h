#pragma once
// Opens an address given by a control (a button wired in the scene with a fixed address) in the
// system browser, as it is.
#include <string>

#include "engine/Component.h"

namespace Utils {

class LinkOpener : public Engine::ComponentOf<LinkOpener> {
public:
    void OpenLink(const std::string& link);
};

}  // namespace Utils
