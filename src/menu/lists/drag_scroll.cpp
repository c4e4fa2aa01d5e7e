/*
 * Turns presses, moves and wheel turns into a speed that fades frame by frame, which advance() or
 * a caller's own code adds to a position.
 */
#include "menu/lists/drag_scroll.hpp"

#include "engine/platform/display.hpp"

void DragScroll::track(const QVUIInteraction& interaction) {
    if (interaction.isDown()) {
        _dragPending = true;
        _dragBuffer = _dragSpeed = 0.f;
    } else if (interaction.isUp() || interaction.currentPhase == interactionPhase::upOutside) {
        release();
    }
}

void DragScroll::drag(Vec3 moveVector) {
    if (!_dragPending) return;
    // Adds up path length, so 6 up and 6 down count as 12, while the speed keeps only the last
    // move.
    _dragBuffer += std::abs(moveVector.y);
    _dragSpeed = moveVector.y;
}

void DragScroll::turnWheel(float notches, Vec3 pointer, float speedPerNotch) {
    if (pointer.x > static_cast<float>(engine::display::width() / 2)) fling(-speedPerNotch * notches);
}

void DragScroll::advance(float& position) const {
    position = std::min(std::max(position + _dragSpeed, minY), maxY);
}

void DragScroll::slowDown() {
    _dragSpeed *= _dragPending ? heldFriction : looseFriction;
}
