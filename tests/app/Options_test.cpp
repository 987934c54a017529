// The command line parsed in the process: what the value checks take and refuse.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The id is an argument of its own, so an empty one, or one with a space or newline, reaches the
// check whole.
App::Options ParsePackageId(const std::string& id) {
    return App::ParseOptions({"--headless", "--package-id", id});
}

}  // namespace

TEST(Options, APackageIdIsTwoOrMoreDottedNamesOfLettersDigitsAndUnderscores) {
    EXPECT_EQ(App::ParseOptions({"--headless"}).packageId, ADDON_APP_ID);
    for (const char* id :
         {"com.example", "com.example.addonpage", "A.b", "org.my_game2.Add_on9", "x.y.z.w"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ParsePackageId(id).packageId, id);
    }
    // Each name must start with a letter, so "com.2app" and "_com.app" fail although digits and
    // underscores may follow one. The last id shows that a trailing newline is not overlooked.
    for (const char* id :
         {"", "com", "com.", ".com", "com..app", "1com.app", "com.2app", "_com.app", "com.app-x",
          "com.app/x", "com.caf\xc3\xa9", "com .app", "com.app\n"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(ParsePackageId(id), App::OptionsError);
    }
}
