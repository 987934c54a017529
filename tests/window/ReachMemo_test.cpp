/*
 * Checks that a memo of rectangles, looked up by an item's address and a key, drops entries by how
 * long no list has asked for them, not by how many there are.
 */
#include "window/ReachMemo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Window::PixelRect;
using Window::ReachMemo;

TEST(ReachMemo, KeepsWhatRecentListsAskForHoweverManyAndDropsWhatNoneAskedForLong) {
    ReachMemo memo;
    // Far more items than any bound by count would keep.
    std::vector<int> items(20000), gone(100);
    for (int& i : items) memo.Put(&i, 7, {1, 2, 3, 4});
    for (int& i : gone) memo.Put(&i, 7, {1, 2, 3, 4});
    // Three times Age lists pass, ample time for an unasked entry to expire; the lookups in each
    // list are what keep `items` in the memo.
    for (std::uint64_t list = 0; list < 3 * ReachMemo::Age; ++list) {
        for (int& i : items) ASSERT_NE(memo.Find(&i, 7), nullptr) << "list " << list;
        memo.EndList();
    }
    EXPECT_EQ(memo.Size(), items.size()) << "items no list asked for are still kept";
    EXPECT_EQ(memo.Find(&gone[0], 7), nullptr);
    EXPECT_EQ(*memo.Find(&items[0], 7), (PixelRect{1, 2, 3, 4}));
}

TEST(ReachMemo, AnotherKeyIsNotFound) {
    ReachMemo memo;
    int item = 0;
    memo.Put(&item, 7, {1, 2, 3, 4});
    EXPECT_EQ(memo.Find(&item, 8), nullptr);
    memo.Put(&item, 8, {5, 6, 7, 8});
    EXPECT_EQ(*memo.Find(&item, 8), (PixelRect{5, 6, 7, 8}));
}

}  // namespace
