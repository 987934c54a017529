#pragma once
// Checks of text shapes that tests share.
#include <string_view>

namespace TestSupport {

// "2024-05-01T12:00:00.123Z": ISO 8601 in UTC with milliseconds.
bool IsUtcTimestamp(std::string_view text);

}  // namespace TestSupport
