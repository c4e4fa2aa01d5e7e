/*
 * Holds items by id and stores them as one text joined with a separator. Adding gives out ids from
 * a counter that loading moves past the highest id it restores, so new items do not collide with
 * old ones. Changes reach storage when save is called.
 */
#pragma once
#include <fmt/format.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/text.hpp"
#include "framework/local_storage.hpp"

/// The weapons or the armour of a save slot: one item of each template at most, each under an id of its own.
template <class Item>
class Inventory {
public:
    using ItemPtr = std::shared_ptr<Item>;

    // Both texts are kept as views, so they must outlive the inventory, as string literals do.
    Inventory(std::string_view kind, std::string_view storageKey) : _kind(kind), _storageKey(storageKey) {}

    const engine::OrderedMap<int, ItemPtr>& items() const { return _items; }

    ItemPtr byID(int id) const {
        const ItemPtr* item = _items.find(id);
        return item ? *item : nullptr;
    }

    ItemPtr byPrefabName(std::string_view prefabName) const {
        for (const auto& [id, item] : _items)
            if (item->prefabName == prefabName) return item;
        return nullptr;
    }

    void add(const ItemPtr& item) {
        if (const ItemPtr owned = byPrefabName(item->prefabName)) {
            // The item held already stays in place and the new one is not stored. It takes over
            // the held id, so whoever equips it refers to the held item.
            item->uniqueID = owned->uniqueID;
        } else if (_items.insert(_nextID, item)) {
            item->uniqueID = _nextID;
            // Stops at the largest int rather than overflowing. That id is then taken, so the next
            // new template ends in the error below.
            if (_nextID < std::numeric_limits<int>::max()) ++_nextID;
        } else {
            engine::log::error("{} inventory already contains key: {}", _kind, _nextID);
        }
    }

    void purge(const Item& item) {
        engine::log::info("### NB: purging a {} that had no associated prefab: {}", _kind, item.prefabName);
        // The counter does not go back, so a purged id is not given out again before a clear or
        // load.
        _items.erase(item.uniqueID);
    }

    void clear() {
        _items.clear();
        _nextID = 0;
    }

    void wipeStored() const { QVLocalStorage::setString(_storageKey, ""); }

    void save() const {
        std::vector<std::string> texts;
        for (const auto& [id, item] : _items) texts.push_back(item->serialize());
        // The serialized items must not contain the separator, or load would split them in the
        // wrong places. No items give an empty text, which load takes as nothing stored.
        QVLocalStorage::setString(_storageKey, fmt::to_string(fmt::join(texts, "^")));
    }

    void load() {
        clear();
        const std::string stored = QVLocalStorage::getString(_storageKey);
        if (stored.empty()) return;
        // Texts that fail to deserialize are left out, and the rest still load.
        for (const std::string& text : engine::split(stored, '^'))
            if (const auto item = std::make_shared<Item>(); item->deserializeData(text)) restore(item);
    }

private:
    void restore(const ItemPtr& item) {
        // On a repeated id the item restored first is kept.
        if (!_items.insert(item->uniqueID, item))
            engine::log::error("already have an inventory item with key: {} (wdata.uniqueID{}) >>> ({})",
                               item->uniqueID, item->prefabName, byID(item->uniqueID)->prefabName);
        // After ids 2 and 7 the next is 8; the gap is not filled.
        _nextID = std::max(_nextID, item->uniqueID + 1);
    }

    std::string_view _kind;
    std::string_view _storageKey;
    engine::OrderedMap<int, ItemPtr> _items;
    int _nextID = 0;
};
