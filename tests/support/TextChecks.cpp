/*
 * Matches text against a fixed pattern, position by position.
 */
#include "support/TextChecks.h"

#include <cctype>

namespace TestSupport {

bool IsUtcTimestamp(std::string_view text) {
    // 'd' stands for any digit and other characters for themselves. Ranges are not checked, so
    // month 99 passes.
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        const bool ok = shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                        : text[i] == shape[i];
        if (!ok) return false;
    }
    return true;
}

}  // namespace TestSupport
