/*
 * Passes an accepted address unchanged to the system browser and logs a refused one; the member
 * form only adds its own object's services.
 */
#include "utils/LinkOpener.h"

#include "platform/LinkAddress.h"
#include "platform/Services.h"

namespace Utils {

void LinkOpener::OpenLink(const std::string& link) { Open(Services(), link); }

void LinkOpener::Open(Platform::Services& services, const std::string& link) {
    if (!Platform::IsOpenableLinkAddress(link)) {
        services.log.Error("Link not opened: '" + link + "' is no address the app opens");
        return;
    }
    services.browser.OpenUrl(link);
}

}  // namespace Utils
