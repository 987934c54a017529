#pragma once
// The reach of drawn items of recent display lists, by id, with the key it was worked out for: an
// item with the same key reaches as far, and its text need not be measured again.
//
// Entries go by age, not by count: one that no list has asked for during the last Age lists is
// dropped (an object that went, or one that changed so that its key is new), in sweeps every Age
// lists. So a scene of any size keeps the reach of all it draws, and what it holds stays within
// what the last 2 * Age lists drew.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "window/Damage.h"

namespace Window {

class ReachMemo {
public:
    static constexpr std::uint64_t Age = 64;

    // The reach kept for `id` and `key` (the entry counts as used), or null.
    const PixelRect* Find(const void* id, std::uint64_t key);
    void Put(const void* id, std::uint64_t key, const PixelRect& reach);
    // One list is done.
    void EndList();
    std::size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::uint64_t key = 0;
        PixelRect reach;
        std::uint64_t used = 0;  // the list that last asked for it
    };
    std::unordered_map<const void*, Entry> _entries;
    std::uint64_t _list = 0;
};

}  // namespace Window
