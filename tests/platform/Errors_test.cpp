// The error a failed system call raises: a refusal of access apart from every other failure,
// with the call's description and errno's text as its message.
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// "<type>: <message>" of what the failure holds.
std::string Raised(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return Platform::ExceptionText(e);
    }
}

}  // namespace

TEST(Errors, AnErrnoFailureIsAnAccessErrorForRefusalsAndAnIoErrorOtherwise) {
    EXPECT_EQ(Raised(Platform::ErrnoFailure(EROFS, "Cannot open the log file /x/log")),
              "Platform::UnauthorizedAccessError: Cannot open the log file /x/log: Read-only file "
              "system");
    EXPECT_EQ(Raised(Platform::ErrnoFailure(ENOSPC, "Cannot write the download file /x/a")),
              "Platform::IoError: Cannot write the download file /x/a: No space left on device");
    EXPECT_THROW(Platform::ThrowErrnoFailure(EACCES, "Cannot open"),
                 Platform::UnauthorizedAccessError);
    EXPECT_THROW(Platform::ThrowErrnoFailure(EIO, "Cannot open"), Platform::IoError);
}
