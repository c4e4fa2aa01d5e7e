#pragma once
#include "framework/interaction.hpp"

/// Scrolling by finger or wheel, with momentum. Speeds and friction go by frames, not by time.
class DragScroll {
public:
    /// A press grabs the list and a release lets go of it.
    void track(const QVUIInteraction& interaction);
    void release() { _dragPending = false; }
    void drag(Vec3 moveVector);
    void fling(float speed) { _dragSpeed = speed; }
    /// The speed at which a list let go of glides `distance` before it rests.
    static constexpr float speedToGlide(float distance) { return distance * (1.f - looseFriction); }
    /// Only while the pointer is over the right half of the screen, where the lists are.
    void turnWheel(float notches, Vec3 pointer, float speedPerNotch);

    /// Moves `position` on by one frame, and keeps it within the limits.
    void advance(float& position) const;
    void slowDown();

    bool isHeld() const { return _dragPending; }
    float speed() const { return _dragSpeed; }
    /// How far the finger has moved since it went down.
    float distance() const { return _dragBuffer; }
    /// Whether the present press has moved too far to be a tap.
    bool wasDragged() const { return _dragBuffer > 10.f; }

    float minY = 10.f;
    float maxY = 10.f;

private:
    /// What is left of the speed after a frame: the list is held, or let go.
    static constexpr float heldFriction = 0.75f;
    static constexpr float looseFriction = 0.9f;

    bool _dragPending = false;
    float _dragBuffer = 0.f;
    float _dragSpeed = 0.f;
};
