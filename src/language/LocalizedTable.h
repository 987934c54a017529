#pragma once
// The per-language table of localized texts or images, built from a scene list in list order.
//
// Contract: a list that names a language twice is rejected with std::invalid_argument at the
// second entry; the table then keeps the entries before it. Lookup gives the entry for a language
// or else the one for the fallback language, and throws std::out_of_range when it has neither.
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "language/records/LanguageId.h"

namespace Language {

template <class Item>
class LocalizedTable {
public:
    // Adds one entry; a language that is already present is an error.
    void Add(LanguageId language, Item item) {
        if (!_items.emplace(language, std::move(item)).second) {
            throw std::invalid_argument(
                std::string("An item with the same key has already been added. Key: ") +
                ToString(language));
        }
    }

    // Adds the list in order (records with Language and Item), stopping with an error at a
    // duplicate.
    template <class Record>
    void AddAll(const std::vector<Record>& list) {
        _items.reserve(list.size());
        for (const Record& r : list) Add(r.Language, r.Item);
    }

    const Item& Lookup(LanguageId language, LanguageId fallback) const {
        auto it = _items.find(language);
        if (it == _items.end()) it = _items.find(fallback);
        if (it == _items.end()) {
            throw std::out_of_range(std::string("The given key was not present: no entry for ") +
                                    ToString(language) + " nor for " + ToString(fallback));
        }
        return it->second;
    }

    bool Contains(LanguageId language) const { return _items.count(language) != 0; }
    std::size_t Size() const { return _items.size(); }

private:
    std::unordered_map<LanguageId, Item> _items;
};

}  // namespace Language
