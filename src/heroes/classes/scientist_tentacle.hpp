#pragma once
#include <array>
#include <vector>

#include "enemies/bosses/sway.hpp"
#include "units/vehicles/vehicle.hpp"

/// Writhes on the scientist's neck and shoots on its own. Nothing can target or hurt it.
class GE_ScientistTentacle final : public GE_BaseHCIVehicle {
public:
    static void describe(engine::Fields<GE_ScientistTentacle>& fields);
    void init() override;
    void update() override;

    /// From 0, flat and straight, to 1.
    void setGrowth(float growth);
    bool isValidAggressionTarget() const override { return false; }
    void dealDamage(float, dmgType, GE_BaseUnit*) override {}

private:
    bool canAttack() override;

    /// From root to tip.
    std::array<Ref<SceneObject>, 9> _joints;
    std::vector<SwayingSegment> _segments;
};
