#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// What a `Ref` can point to: a scene object or a component.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable();
    ~Referable();

private:
    template <class T>
    friend class Ref;
    friend class Scene;

    /// Empties every `Ref` to this.
    void retire();
    [[noreturn]] static void throwEmptyRef();

    /// The serial number of each slot's present occupant.
    static std::vector<std::uint32_t> serials;
    std::uint32_t _slot;
    std::uint32_t _serial;
};

/// A pointer that may be kept beyond the frame: it reads as none once its object is destroyed.
/// Going through an empty one ends the current component's call with a logged error.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (const Referable* referable = target) {
            _slot = referable->_slot;
            _serial = referable->_serial;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return _target && Referable::serials[_slot] == _serial ? _target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) Referable::throwEmptyRef();
        return *target;
    }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _serial = 0;
};

}  // namespace engine
