// What an errno value says: the text that failure messages end in, and whether it refuses access.
#include "base/ErrnoText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

// Runs one table of errno values through Base::ErrnoText and Base::IsAccessDenied. The expected
// texts are glibc's wording, so the table holds only where the C library words them alike.
TEST(ErrnoText, GivesTheCLibrarysTextAndOnlyAccessRefusalsCountAsAccessDenied) {
    struct Case {
        int error;
        std::string text;
        bool accessDenied;
    };
    for (const Case& c : std::vector<Case>{
             {EACCES, "Permission denied", true},
             {EPERM, "Operation not permitted", true},
             {EROFS, "Read-only file system", true},
             {ENOSPC, "No space left on device", false},
             {EIO, "Input/output error", false},
             {ENOENT, "No such file or directory", false},
             {EISDIR, "Is a directory", false},
             {0, "Success", false},
             {1234, "Unknown error 1234", false},
         }) {
        EXPECT_EQ(Base::ErrnoText(c.error), c.text) << c.error;
        // EROFS counts as a refusal beside EACCES and EPERM, while ENOSPC, which can also stop a
        // write, does not.
        EXPECT_EQ(Base::IsAccessDenied(c.error), c.accessDenied) << c.error;
    }
}
