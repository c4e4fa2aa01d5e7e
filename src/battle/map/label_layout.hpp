#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/geometry.hpp"
#include "framework/vocabulary.hpp"

/// Lays the labels of the drops on their way out on the screen, all in pixels from the bottom left.
namespace label_layout {

struct Label {
    /// Where the label would lie by itself, already on the screen.
    engine::Bounds area;
};

/// What a label keeps off: a ring on the ground, which a label of another drop would seem to name, or a panel of the
/// interface, under which it would not be read at all.
struct Keep {
    engine::Bounds area;
    /// The label whose own ring this is, and which may lie on it.
    std::optional<std::size_t> owner;
    bool ring = false;
};

/// How far each label moves: each in turn goes to the nearest place where it is whole on the screen and clear of
/// the labels before it and of everything kept, or, where no such place is found, to the one where it covers least.
std::vector<Vec2> settle(std::span<const Label> labels, std::span<const Keep> kept, Vec2 screen, float gap,
                         float margin);

}  // namespace label_layout
