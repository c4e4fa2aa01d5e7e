/*
 * Keeps its pairs in one vector, in the order they were added, and compares keys from the front.
 * Look-up, insertion and indexing all go through `findIn`, which keeps keys unique. Pointers,
 * references and iterators follow the vector's rules: adding an entry may invalidate all of them,
 * and erasing one invalidates those from that entry on.
 */
#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// A small dictionary that is walked in insertion order. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// None when the key is absent.
    Value* find(const auto& key) { return findIn(_entries, key); }
    const Value* find(const auto& key) const { return findIn(_entries, key); }
    bool contains(const auto& key) const { return find(key) != nullptr; }

    /// Refuses a key that is already there.
    bool insert(Key key, Value value) {
        if (contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    // Reading an absent key adds it with a default value; use `find` to look without growing the
    // map.
    Value& operator[](const Key& key) {
        if (Value* value = find(key)) return *value;
        return _entries.emplace_back(key, Value()).second;
    }

    bool erase(const auto& key) {
        const auto entry = std::ranges::find_if(_entries, [&](const Entry& e) { return e.first == key; });
        if (entry == _entries.end()) return false;
        _entries.erase(entry);
        return true;
    }

    void clear() { _entries.clear(); }
    int size() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    // The return type follows the vector passed in, so a const map gives a pointer to a const
    // value.
    static auto findIn(auto& entries, const auto& key) -> decltype(&entries.front().second) {
        for (auto& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }

    std::vector<Entry> _entries;
};

}  // namespace engine
