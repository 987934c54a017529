/*
 * Formats the current time as UTC text, taking seconds and milliseconds from one clock reading so
 * that they belong to the same instant.
 */
#include "platform/posix/UtcTimestamp.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Platform {

std::string UtcTimestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // 5007 ms since the epoch leaves 7, printed as 007.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(ms));
    return buf;
}

}  // namespace Platform
