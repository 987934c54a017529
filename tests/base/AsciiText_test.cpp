// Lower-casing, comparing and trimming in ASCII, whatever the bytes around the letters.
#include "base/AsciiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AsciiText, LowersOnlyAsciiCapitalsAndComparesTheSameWay) {
    EXPECT_EQ(Base::Lower("Content-TYPE: Text/HTML; Charset=UTF-8"),
              "content-type: text/html; charset=utf-8");
    // "ÄÉ" in UTF-8, and the bytes just outside A-Z: all stay as they are.
    EXPECT_EQ(Base::Lower("\xC3\x84\xC3\x89@[`{Z"), "\xC3\x84\xC3\x89@[`{z");
    EXPECT_TRUE(Base::EqualsNoCase("HTTPS", "https"));
    EXPECT_TRUE(Base::EqualsNoCase("", ""));
    EXPECT_FALSE(Base::EqualsNoCase("http", "https"));
    EXPECT_FALSE(Base::EqualsNoCase("@", "`"));
    // "É" and "é" differ in their second byte, which is no ASCII letter.
    EXPECT_FALSE(Base::EqualsNoCase("\xC3\x89", "\xC3\xA9"));
}

TEST(AsciiText, TrimsSpacesTabsAndLineEndsAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    for (const Case& c : std::vector<Case>{
             {"", ""},
             {"   ", ""},
             {" \t\r\n", ""},
             {"bytes", "bytes"},
             {" \"abc\"\r\n", "\"abc\""},
             {"\tHTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK"},
             {"a \t b", "a \t b"},
             {"\va\f", "\va\f"},
         }) {
        EXPECT_EQ(Base::Trim(c.text), c.trimmed) << c.text;
    }
}
