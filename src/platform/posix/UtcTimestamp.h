#pragma once
// The current time as ISO 8601 in UTC with milliseconds, "2024-05-01T12:00:00.123Z", for log and
// report records.
#include <string>

namespace Platform {

std::string UtcTimestamp();

}  // namespace Platform
