#include "utils/LinkOpener.h"

#include "platform/Services.h"

namespace Utils {

void LinkOpener::OpenLink(const std::string& link) { Services().browser.OpenUrl(link); }

}  // namespace Utils
