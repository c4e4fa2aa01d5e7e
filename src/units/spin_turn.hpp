#pragma once
#include <cstring>

#include "engine/math/rotation.hpp"

/// `engine::fromEuler` of the angles, worked out again only when they differ to the bit from the last ones: a part
/// that spins at a steady rate turns by the same angles as the others of its kind in a frame, and mostly from frame
/// to frame too. It gives what `fromEuler` gives, so one kept for the whole run changes nothing that it turns.
class SpinTurn {
public:
    Quat operator()(Vec3 angles) {
        if (!_known || std::memcmp(&angles, &_angles, sizeof angles) != 0) {
            _angles = angles;
            _turn = engine::fromEuler(angles);
            _known = true;
        }
        return _turn;
    }

private:
    Vec3 _angles{0.f};
    Quat _turn{1.f, 0.f, 0.f, 0.f};
    bool _known = false;
};
