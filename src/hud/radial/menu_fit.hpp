#pragma once
#include <optional>
#include <vector>

#include "engine/math/geometry.hpp"
#include "framework/vocabulary.hpp"

/// Where the cards of the radial menu may stand: whole on the screen, clear of the HUD's panels by a margin, and, if
/// the menu has to move, with no card over the point that it is for nor over the neighbouring points, whose pads would
/// read as the points that those cards are for.
struct MenuFit {
    std::vector<engine::Rect> cards, panels;
    std::vector<engine::Rect> neighbours;
    engine::Rect point, screen;
    float margin = 0.f;
    /// The point moves with the cards, as it does when the camera brings the menu onto the screen: no card can come
    /// over it or over its neighbours then.
    bool carried = false;

    bool fits(Vec2 shift) const;
    /// Along one axis, the shifts at which the edge of a card meets the edge of the screen, of a panel (less the
    /// margin), of the point or of a neighbour, a hair to the side where they no longer cross. Whatever else is in the way, the
    /// shortest shift that fits takes one of these or none along each axis.
    std::vector<float> edgeShifts(int axis) const;
    /// Of the pairs of edge shifts that fit, the shortest; of equally short ones, the first with the shift across
    /// taken in the order of `edgeShifts`, then the shift up.
    std::optional<Vec2> shortest() const;
};
