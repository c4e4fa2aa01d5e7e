/*
 * Numbers the occupants of reusable slots, so that a reference can tell whether its target is
 * still there.
 */
#include "engine/scene/ref.hpp"

#include <stdexcept>

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<std::uint32_t> Referable::serials;

Referable::Referable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(serials.size()));
        serials.push_back(0);
    }
    _slot = freeSlots.back();
    freeSlots.pop_back();
    // A reused slot gets a new serial: after 1, `retire` stores 2 and the next occupant has 3.
    _serial = ++serials[_slot];
}

Referable::~Referable() {
    retire();
    freeSlots.push_back(_slot);
}

void Referable::retire() {
    // Repeating this changes nothing, so it may come before the destructor.
    serials[_slot] = _serial + 1;
}

void Referable::throwEmptyRef() {
    throw std::logic_error("went through an empty reference");
}

}  // namespace engine
