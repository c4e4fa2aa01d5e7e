#include "battle/map/label_layout.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace label_layout {
namespace {

/// A label moves no farther than this, in pixels, to step round what stands near it.
constexpr float reach = 320.f;

engine::Bounds moved(const engine::Bounds& area, Vec2 by) {
    return {area.min + Vec3(by, 0.f), area.max + Vec3(by, 0.f)};
}

/// The area that a label shares with a box grown by the gap, so that one nearer to it than that shares a little.
float shared(const engine::Bounds& a, const engine::Bounds& b, float gap) {
    const Vec2 low = glm::max(Vec2(a.min), Vec2(b.min) - gap), high = glm::min(Vec2(a.max), Vec2(b.max) + gap);
    if (low.x >= high.x || low.y >= high.y) return 0.f;
    return (high.x - low.x) * (high.y - low.y);
}

bool onTheScreen(const engine::Bounds& area, Vec2 screen, float margin) {
    return area.min.x >= margin && area.min.y >= margin && area.max.x <= screen.x - margin &&
           area.max.y <= screen.y - margin;
}

/// The moves that would bring the label just beside each box near it, across and up; their combinations are tried.
std::pair<std::vector<float>, std::vector<float>> stepsRound(const engine::Bounds& label,
                                                             std::span<const engine::Bounds> near, float gap) {
    std::vector<float> across{0.f}, up{0.f};
    for (const engine::Bounds& box : near) {
        across.push_back(box.min.x - gap - label.max.x);
        across.push_back(box.max.x + gap - label.min.x);
        up.push_back(box.min.y - gap - label.max.y);
        up.push_back(box.max.y + gap - label.min.y);
    }
    const auto keepNear = [](std::vector<float>& steps) {
        std::erase_if(steps, [](float step) { return std::abs(step) > reach; });
        std::ranges::sort(steps);
        steps.erase(std::ranges::unique(steps).begin(), steps.end());
    };
    keepNear(across);
    keepNear(up);
    return {across, up};
}

}  // namespace

std::vector<Vec2> settle(std::span<const Label> labels, std::span<const Keep> kept, Vec2 screen, float gap,
                         float margin) {
    std::vector<Vec2> moves;
    std::vector<engine::Bounds> placed;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const engine::Bounds& label = labels[i].area;
        // Panels and the labels laid before it it must not touch; the rings of other drops it had better not. What
        // lies beyond its reach it cannot touch wherever it goes.
        const engine::Bounds reached{label.min - Vec3(reach, reach, 0.f), label.max + Vec3(reach, reach, 0.f)};
        std::vector<engine::Bounds> hard, rings;
        for (const engine::Bounds& other : placed)
            if (shared(reached, other, gap) > 0.f) hard.push_back(other);
        for (const Keep& keep : kept) {
            if (keep.owner == i || shared(reached, keep.area, gap) <= 0.f) continue;
            (keep.ring ? rings : hard).push_back(keep.area);
        }
        std::vector<engine::Bounds> near = hard;
        near.insert(near.end(), rings.begin(), rings.end());
        const auto [across, up] = stepsRound(label, near, gap);

        const auto cost = [&](Vec2 move) {
            const engine::Bounds area = moved(label, move);
            float covered = 0.f, onRings = 0.f;
            for (const engine::Bounds& box : hard) covered += shared(area, box, gap);
            for (const engine::Bounds& box : rings) onRings += shared(area, box, gap);
            const bool whole = move == Vec2(0.f) || onTheScreen(area, screen, margin);
            return std::tuple{!whole, covered, onRings, glm::length(move)};
        };
        Vec2 best{0.f};
        auto least = cost(best);
        for (const float y : up)
            for (const float x : across)
                if (const auto tried = cost({x, y}); tried < least) {
                    least = tried;
                    best = {x, y};
                }
        moves.push_back(best);
        placed.push_back(moved(label, best));
    }
    return moves;
}

}  // namespace label_layout
