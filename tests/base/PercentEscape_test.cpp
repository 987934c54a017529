// URL paths made from file paths and names: which bytes go through and which become "%XX".
#include "base/PercentEscape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds tables of paths to Base::PercentEscapePath, first with its default treatment of percent
// signs, then with ExistingEscapes::Keep. Both tests share this row type and compare the whole
// result.
struct Case {
    std::string path;
    std::string escaped;
};

}  // namespace

TEST(PercentEscape, KeepsUnreservedCharactersAndSlashesAndEscapesEveryOtherByteInUpperCaseHex) {
    for (const Case& c : std::vector<Case>{
             {"", ""},
             {"AZaz09-._~/", "AZaz09-._~/"},
             {"/srv/My Addon.mcaddon", "/srv/My%20Addon.mcaddon"},
             {"a?b#c&d=e+f;g:h@i", "a%3Fb%23c%26d%3De%2Bf%3Bg%3Ah%40i"},
             {"100%", "100%25"},
             {"%20", "%2520"},
             {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
             {std::string("a\0b", 3), "a%00b"},
             {"\x7F\xFF", "%7F%FF"},
         }) {
        // By default a percent sign is escaped like other bytes, so escaping twice changes the
        // text: "%20" becomes "%2520".
        EXPECT_EQ(Base::PercentEscapePath(c.path), c.escaped) << c.path;
    }
}

TEST(PercentEscape, KeepingEscapesLeavesAPercentWithTwoHexDigitsAndEscapesAnyOtherPercent) {
    for (const Case& c : std::vector<Case>{
             {"My%20Addon.mcaddon", "My%20Addon.mcaddon"},
             {"a%2fb%C3%A9", "a%2fb%C3%A9"},
             {"My Addon%20.mcaddon", "My%20Addon%20.mcaddon"},
             {"100%", "100%25"},
             {"50%off", "50%25off"},
             {"%2", "%252"},
             {"%G0", "%25G0"},
             {"a%20", "a%20"},
         }) {
        // In "%G0" the G is no hex digit and "%2" ends too early, so their percent becomes "%25";
        // "%2f" stays in lower case.
        EXPECT_EQ(Base::PercentEscapePath(c.path, Base::ExistingEscapes::Keep), c.escaped)
            << c.path;
    }
}
