#pragma once
#include "units/vehicles/vehicle.hpp"

/// A guard drone that floats round a hero or tower and shoots whoever hurt it last.
class GE_DefenderMine final : public GE_BaseHCIVehicle {
public:
    static void describe(engine::Fields<GE_DefenderMine>& fields);
    void update() override;
    bool isValidAggressionTarget() const override { return false; }
    void findAndLinkHitStateMaterials(engine::MaterialPtr) override {}
    void updateTotalTargets() override;
    void findAggressionTarget() override;

    void activateDefense(GE_BaseUnit* attacker) { _targetUnit = attacker; }

    Ref<GE_BaseUnit> spawnerUnit;
    float supportTimer = 30.f;

private:
    void hover();
    void burst();

    Ref<SceneObject> innerTransform;
    Ref<GE_BaseUnit> _targetUnit;
    float _hoverOffsetTimer = 0.f;
    Vec3 _hoverOffset{0.f};
};
