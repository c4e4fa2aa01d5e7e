#pragma once
#include <memory>
#include <string_view>
#include <vector>

class GE_BaseUnitAffector;

/// A unit's status effects, one for each name. A namesake takes over its predecessor's slot, and a new name gets the
/// slot that was freed last. The order matters: each affector sees the damage that the later ones have left.
class AffectorSlots {
public:
    using Affector = std::shared_ptr<GE_BaseUnitAffector>;

    bool empty() const { return _slots.size() == _freed.size(); }
    GE_BaseUnitAffector* find(std::string_view name) const;

    void add(Affector affector);
    /// Updates every affector and drops those whose time is up.
    void update();
    void removeAll();

    /// From the last slot to the first. The visitor may add and replace affectors, even the one being visited.
    template <class Visitor>
    void forEach(Visitor&& visit) {
        for (std::size_t slot = _slots.size(); slot-- > 0;)
            if (slot < _slots.size())
                if (const Affector keptAlive = _slots[slot]) visit(*keptAlive);
    }

private:
    std::size_t slotOf(std::string_view name) const;
    void remove(std::size_t slot);

    std::vector<Affector> _slots;
    std::vector<std::size_t> _freed;
};
