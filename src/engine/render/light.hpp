#pragma once
#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// The first live directional light shines along its +z on all that perspective cameras see, and point lights add to
/// it: the few strongest at each pixel, or at each vertex of the ground, and all of them on each model as a whole where
/// there is no graphics card. Orthographic cameras light their models with a fixed studio light instead.
class Light final : public Component {
public:
    enum class Type { directional, point };

    static void describe(Fields<Light>& fields);
    void submit(RenderList& list) override;

    Type type = Type::point;
    Color color = colors::white;
    float intensity = 1.f;
    float range = 200.f;

    // Directional only.
    bool castsShadows = true;
    float shadowBias = 20.f;  ///< In tenths of a unit.
    Color skyColor{0.52f, 0.58f, 0.72f};
    Color bounceColor{0.42f, 0.37f, 0.34f};
};

}  // namespace engine
