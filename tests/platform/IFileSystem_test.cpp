/*
 * Checks the two path helpers as pure string functions, with tables of inputs and expected results
 * that cover both kinds of slash.
 */
#include "platform/IFileSystem.h"

#include <gtest/gtest.h>

namespace {

using Platform::IFileSystem;

// A slash is added only when the first part does not already end in either kind. An absolute
// second part replaces the first, and an empty part yields the other unchanged.
TEST(IFileSystem, Combine) {
    const struct {
        const char* a;
        const char* b;
        const char* joined;
    } cases[] = {
        {"/data", "addon.mcaddon", "/data/addon.mcaddon"},
        {"/data/", "addon.mcaddon", "/data/addon.mcaddon"},
        {"C:\\data\\", "addon.mcaddon", "C:\\data\\addon.mcaddon"},
        {"/data", "sub/addon.mcaddon", "/data/sub/addon.mcaddon"},
        {"/data", "/abs/addon.mcaddon", "/abs/addon.mcaddon"},
        {"", "addon.mcaddon", "addon.mcaddon"},
        {"/data", "", "/data"},
        {"", "", ""},
        {"relative", "x", "relative/x"},
        {"/", "x", "/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IFileSystem::Combine(c.a, c.b), c.joined)
            << '"' << c.a << "\" + \"" << c.b << '"';
}

// Takes what follows the last slash of either kind, without decoding %20 or treating a query
// specially, so "get?file=a/b.zip" gives "b.zip".
TEST(IFileSystem, GetFileName) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"http://host/mods/Cool%20Addon.mcaddon", "Cool%20Addon.mcaddon"},
        {"/data/addon.mcaddon", "addon.mcaddon"},
        {"addon.mcaddon", "addon.mcaddon"},
        {"C:\\data\\addon.mcaddon", "addon.mcaddon"},
        {"mixed\\dir/addon", "addon"},
        {"/data/", ""},
        {"", ""},
        {"http://host/get?file=a/b.zip", "b.zip"},
    };
    for (const auto& c : cases) EXPECT_EQ(IFileSystem::GetFileName(c.path), c.name) << c.path;
}

}  // namespace
