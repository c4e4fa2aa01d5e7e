// The search for the shortest shift that fits the radial menu onto the screen.
#include "hud/radial/menu_fit.hpp"

#include <algorithm>
#include <cmath>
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
        if (shift == Vec2(0.f) || carried) continue;
        if (overlap(area, point, 0.f)) return false;
        if (std::ranges::any_of(neighbours, [&](const engine::Rect& pad) { return overlap(area, pad, 0.f); }))
            return false;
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
        if (carried) continue;
        shifts.push_back(lowEdge(point, axis) - highEdge(card, axis) - clear);
        shifts.push_back(highEdge(point, axis) - lowEdge(card, axis) + clear);
        for (const engine::Rect& pad : neighbours) {
            shifts.push_back(lowEdge(pad, axis) - highEdge(card, axis) - clear);
            shifts.push_back(highEdge(pad, axis) - lowEdge(card, axis) + clear);
        }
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
    // Each axis by the size of its shifts. The square length of a pair never falls as either shift grows, so a row
    // ends at the first pair longer than the best so far, and the search ends at the first row that starts so.
    struct Shift {
        float value;
        std::uint32_t order;
    };
    const auto bySize = [&](int axis) {
        const std::vector<float> values = onScreen(axis);
        std::vector<Shift> shifts;
        for (std::uint32_t order = 0; order < values.size(); ++order) shifts.push_back({values[order], order});
        std::ranges::stable_sort(shifts, {}, [](const Shift& shift) { return std::abs(shift.value); });
        return shifts;
    };
    const std::vector<Shift> acrosses = bySize(0), ups = bySize(1);
    if (acrosses.empty() || ups.empty()) return std::nullopt;

    std::optional<Vec2> best;
    float bestLength = 0.f;
    std::uint32_t bestAcross = 0, bestUp = 0;
    const auto lengthOf = [](Vec2 shift) { return glm::dot(shift, shift); };
    for (const Shift& across : acrosses) {
        if (best && lengthOf({across.value, ups.front().value}) > bestLength) break;
        for (const Shift& up : ups) {
            const Vec2 shift{across.value, up.value};
            const float length = lengthOf(shift);
            if (best && length > bestLength) break;
            // Of equally long pairs, the first in the order of the edge shifts.
            const bool later = across.order != bestAcross ? across.order > bestAcross : up.order > bestUp;
            if (best && length == bestLength && later) continue;
            if (!fits(shift)) continue;
            best = shift;
            bestLength = length;
            bestAcross = across.order;
            bestUp = up.order;
        }
    }
    return best;
}
