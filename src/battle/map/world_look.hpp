#pragma once
#include "framework/vocabulary.hpp"

/// How one world is lit, and the colour behind it.
class WorldLook final : public engine::Component {
public:
    static void describe(engine::Fields<WorldLook>& fields);
    void applyTo(engine::Light& light) const;

    Color bgColor;

private:
    Vec3 lightAngle{0.f};
    float lightAmount = 0.55f;
    Color sunColor;
    Color skyColor;
    Color bounceColor;
};
