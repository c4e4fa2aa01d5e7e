/*
 * Declares an object that is given its units once through setTargetUnits and then runs itself from
 * update until its lifespan is over.
 */
#pragma once
#include "framework/base_object.hpp"
#include "units/unit_list.hpp"

/// Drops bolt after bolt on the enemies that stood near it when it was called.
class GE_DynamicForce_SatCannon final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_DynamicForce_SatCannon>& fields);
    void init() override;
    void update() override;

    void setTargetUnits(const UnitList& units);

    float lifeSpan = 30.f;

private:
    void waitForNextBolt();
    void releaseBolt(GE_BaseUnit& target);
    void land();
    void drawBeam();

    Ref<SceneObject> strikeObj, groundObj, trailLine;
    Ref<engine::MeshRenderer> trailMF;
    Color _beamColor = engine::colors::white;
    float _lineFade = 0.f;

    UnitList _targetUnits;
    std::size_t _targetIndex = 0;
    // Held apart from the index, because the index for the next bolt is drawn while this one is
    // still falling.
    Ref<GE_BaseUnit> _currentTarget;
    Vec3 _strikeLocation{0.f};
    float shotTimer = 0.5f;
    bool _striking = false;
};
