/*
 * Holds affectors in a vector whose emptied slots are noted in _freed and filled again by add.
 * Nothing shifts when one is removed, so forEach can go on by index while affectors come and go.
 * Each null slot has its index in _freed once, which empty relies on.
 */
#include "units/affector_slots.hpp"

#include <utility>

#include "heroes/affectors/affector.hpp"

std::size_t AffectorSlots::slotOf(std::string_view name) const {
    // Ends at the number of slots if no affector has the name, so callers compare the result with
    // the size.
    std::size_t slot = 0;
    while (slot < _slots.size() && !(_slots[slot] && _slots[slot]->affectorName == name)) ++slot;
    return slot;
}

GE_BaseUnitAffector* AffectorSlots::find(std::string_view name) const {
    const std::size_t slot = slotOf(name);
    return slot < _slots.size() ? _slots[slot].get() : nullptr;
}

void AffectorSlots::add(Affector affector) {
    // remove puts the namesake's slot at the back of _freed, where the lines below take it from.
    // With A, B and C held and a new B added, slot 1 is freed and filled again at once.
    if (const std::size_t namesake = slotOf(affector->affectorName); namesake < _slots.size()) remove(namesake);
    if (_freed.empty()) return _slots.push_back(std::move(affector));
    _slots[_freed.back()] = std::move(affector);
    _freed.pop_back();
}

void AffectorSlots::remove(std::size_t slot) {
    // The slot is given up before removeAffector runs, so a call from there back into this class
    // finds the affector already gone.
    _freed.push_back(slot);
    std::exchange(_slots[slot], nullptr)->removeAffector();
}

void AffectorSlots::update() {
    forEach([this](GE_BaseUnitAffector& affector) {
        affector.updateAffector();
        // The update may have put a namesake into this slot. Comparing the pointer keeps that
        // newcomer from being removed in place of the expired affector.
        if (affector.effectLifespan < 0.f && find(affector.affectorName) == &affector)
            remove(slotOf(affector.affectorName));
    });
}

void AffectorSlots::removeAll() {
    _freed.clear();
    // The vector is emptied first, so an affector added while the old ones are being removed goes
    // into the new vector and stays.
    for (const Affector& affector : std::exchange(_slots, {}))
        if (affector) affector->removeAffector();
}
