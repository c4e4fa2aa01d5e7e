#include "engine/render/render_list.hpp"

#include <cstring>

#include "engine/scene/scene.hpp"

namespace engine {

void RenderList::gather() {
    drawables.clear();
    particleSystems.clear();
    cameras.clear();
    lights.clear();
    scene().forEachSubmitter([this](Component& component) { component.submit(*this); });
    groupDrawables();
}

void RenderList::groupDrawables() {
    // Each box in two loads of four lanes, the lowest corner in the first three of one and the highest in the last three
    // of the other, compared as `glm::min` and `glm::max` compare, so that a NaN goes the same way.
    using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
    static_assert(sizeof(Bounds) == 6 * sizeof(float));
    const auto lanes = [](const Bounds& bounds, std::size_t from) {
        Lanes loaded;
        std::memcpy(&loaded, reinterpret_cast<const char*>(&bounds) + from * sizeof(float), sizeof loaded);
        return loaded;
    };
    groups.clear();
    for (std::size_t first = 0; first < drawables.size(); first += DrawableGroup::most) {
        const std::size_t count = std::min(DrawableGroup::most, drawables.size() - first);
        Lanes low = lanes(drawables[first].bounds, 0), high = lanes(drawables[first].bounds, 2);
        LayerMask layers;
        for (const Drawable& drawable : std::span(drawables).subspan(first, count)) {
            const Lanes nextLow = lanes(drawable.bounds, 0), nextHigh = lanes(drawable.bounds, 2);
            low = nextLow < low ? nextLow : low;
            high = high < nextHigh ? nextHigh : high;
            layers = layers | drawable.layer;
        }
        groups.push_back({first, count, {{low[0], low[1], low[2]}, {high[1], high[2], high[3]}}, layers});
    }
}

}  // namespace engine
