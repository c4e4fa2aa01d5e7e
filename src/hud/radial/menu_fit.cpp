// The search for the shortest shift that fits the radial menu onto the screen.
#include "hud/radial/menu_fit.hpp"

#include <algorithm>
#include <cstdint>

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b, float margin) {
    return a.x - margin < b.x + b.width && b.x < a.x + a.width + margin && a.y - margin < b.y + b.height &&
           b.y < a.y + a.height + margin;
}

engine::Rect moved(engine::Rect area, Vec2 shift) {
    return {area.x + shift.x, area.y + shift.y, area.width, area.height};
}

float lowEdge(const engine::Rect& area, int axis) {
    return axis == 0 ? area.x : area.y;
}

float highEdge(const engine::Rect& area, int axis) {
    return axis == 0 ? area.x + area.width : area.y + area.height;
}

float extent(const engine::Rect& area, int axis) {
    return axis == 0 ? area.width : area.height;
}

}  // namespace

bool MenuFit::fits(Vec2 shift) const {
    for (const engine::Rect& card : cards) {
        const engine::Rect area = moved(card, shift);
        if (area.x < screen.x || area.y < screen.y || area.x + area.width > screen.x + screen.width ||
            area.y + area.height > screen.y + screen.height)
            return false;
        const auto crowds = [&](const engine::Rect& panel) { return overlap(area, panel, margin); };
        if (std::ranges::any_of(panels, crowds)) return false;
        if (shift != Vec2(0.f) && overlap(area, point, 0.f)) return false;
    }
    return true;
}

std::vector<float> MenuFit::edgeShifts(int axis) const {
    constexpr float clear = 0.01f;
    std::vector<float> shifts{0.f};
    for (const engine::Rect& card : cards) {
        shifts.push_back(lowEdge(screen, axis) - lowEdge(card, axis) + clear);
        shifts.push_back(highEdge(screen, axis) - highEdge(card, axis) - clear);
        for (const engine::Rect& panel : panels) {
            shifts.push_back(lowEdge(panel, axis) - highEdge(card, axis) - margin - clear);
            shifts.push_back(highEdge(panel, axis) - lowEdge(card, axis) + margin + clear);
        }
        shifts.push_back(lowEdge(point, axis) - highEdge(card, axis) - clear);
        shifts.push_back(highEdge(point, axis) - lowEdge(card, axis) + clear);
    }
    return shifts;
}

std::optional<Vec2> MenuFit::shortest() const {
    // Whether every card stays on the screen depends on one axis at a time, worked out as `fits` does it, so a shift
    // that takes a card off the screen along one axis is dropped before any pair is made with it.
    const auto onScreen = [&](int axis) {
        std::vector<float> kept = edgeShifts(axis);
        std::erase_if(kept, [&](float shift) {
            return std::ranges::any_of(cards, [&](const engine::Rect& card) {
                const float low = lowEdge(card, axis) + shift;
                return low < lowEdge(screen, axis) || low + extent(card, axis) > highEdge(screen, axis);
            });
        });
        return kept;
    };
    const std::vector<float> acrosses = onScreen(0), ups = onScreen(1);

    // Shortest first, and of equally short pairs the one that comes first, so the first that fits is the answer.
    struct Pair {
        float length;
        std::uint32_t across, up;
    };
    std::vector<Pair> pairs;
    pairs.reserve(acrosses.size() * ups.size());
    for (std::uint32_t a = 0; a < acrosses.size(); ++a)
        for (std::uint32_t u = 0; u < ups.size(); ++u) {
            const Vec2 shift{acrosses[a], ups[u]};
            pairs.push_back({glm::dot(shift, shift), a, u});
        }
    std::ranges::sort(pairs, [](const Pair& l, const Pair& r) {
        if (l.length != r.length) return l.length < r.length;
        return l.across != r.across ? l.across < r.across : l.up < r.up;
    });
    for (const Pair& pair : pairs)
        if (const Vec2 shift{acrosses[pair.across], ups[pair.up]}; fits(shift)) return shift;
    return std::nullopt;
}
