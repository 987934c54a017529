/*
 * Keeps one reach per id, stamped with the number of the list that last found or put it.
 */
#include "window/ReachMemo.h"

namespace Window {

const PixelRect* ReachMemo::Find(const void* id, std::uint64_t key) {
    const auto it = _entries.find(id);
    if (it == _entries.end() || it->second.key != key) return nullptr;
    it->second.used = _list;
    return &it->second.reach;
}

void ReachMemo::Put(const void* id, std::uint64_t key, const PixelRect& reach) {
    _entries[id] = Entry{key, reach, _list};
}

void ReachMemo::EndList() {
    ++_list;
    if (_list % Age != 0) return;
    // At list 128, an entry last used in 63 goes and one from 64 stays.
    std::erase_if(_entries, [this](const auto& entry) { return _list - entry.second.used > Age; });
}

}  // namespace Window
