#pragma once
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace engine {

/// A list of plain items whose new items are left unset, for lists that are written whole right after they grow: a
/// standard vector would first set each to zero. Growing past its room copies what it holds as one block.
template <class T>
class UnsetList {
    static_assert(std::is_trivial_v<T>);

public:
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* data() { return _items.get(); }
    const T* data() const { return _items.get(); }
    T* begin() { return data(); }
    T* end() { return data() + _size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + _size; }
    T& operator[](std::size_t i) { return _items[i]; }
    const T& operator[](std::size_t i) const { return _items[i]; }
    operator std::span<T>() { return {data(), _size}; }
    operator std::span<const T>() const { return {data(), _size}; }

    /// New items are unset; the first `size()` are kept.
    void resize(std::size_t size) {
        if (size > _room) grow(size);
        _size = size;
    }
    void clear() { _size = 0; }
    /// Room for `room` items in all, so that growing to as many copies nothing.
    void reserve(std::size_t room) {
        if (room > _room) grow(room);
    }
    /// Copies of items held elsewhere, at the end.
    void append(std::span<const T> items) {
        const std::size_t at = _size;
        resize(_size + items.size());
        if (!items.empty()) std::memcpy(data() + at, items.data(), items.size_bytes());
    }

private:
    void grow(std::size_t least) {
        const std::size_t room = std::max(least, _room * 2);
        auto items = std::make_unique_for_overwrite<T[]>(room);
        if (_size > 0) std::memcpy(items.get(), _items.get(), _size * sizeof(T));
        _items = std::move(items);
        _room = room;
    }

    std::unique_ptr<T[]> _items;
    std::size_t _size = 0, _room = 0;
};

}  // namespace engine
