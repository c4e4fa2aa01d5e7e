#pragma once
#include <array>

#include "units/vehicles/vehicle.hpp"

/// Writhes on the scientist's neck and shoots on its own. Nothing can target or hurt it.
class GE_ScientistTentacle final : public GE_BaseHCIVehicle {
public:
    static void describe(engine::Fields<GE_ScientistTentacle>& fields);
    void init() override;
    void update() override;

    /// From 0, flat and straight, to 1.
    void setGrowth(float growth);
    void shiftFirstUnitNearByTargetsToLast();
    bool isValidAggressionTarget() const override { return false; }
    void dealDamage(float, dmgType, GE_BaseUnit*) override {}

private:
    struct Sway {
        float phase = 0.f;
        float step = 0.f;
        float amplitude = 0.f;

        static Sway random(float amplitude);
        /// Moves on by one frame, and returns the angle in degrees.
        float advance();
    };
    struct Segment {
        Ref<SceneObject> joint;
        Sway pitch;
        Sway roll;
    };

    bool canAttack() override;
    void writhe();

    std::array<Segment, 9> _segments;
};
