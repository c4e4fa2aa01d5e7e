#pragma once
#include "framework/base_object.hpp"
#include "units/unit_list.hpp"

enum class ENUM_WaveType {
    energy,
    fire,
    shock,
    cripple,
    hack,
    shield,
    repairTowers,
    healHeroes,
    heroBerserk,
    enemyBerserk,
    teleport,
    antiReality,
};

/// A growing ring that acts once on each unit that was there when it began. It reaches about 0.707 of its radius.
class GE_DynamicForce_BlastWave final : public QVBaseObject {
public:
    using ENUM_WaveType = ::ENUM_WaveType;

    static void describe(engine::Fields<GE_DynamicForce_BlastWave>& fields);
    void update() override;

    /// Also gathers the targets and tints the rings.
    void setWaveType(ENUM_WaveType type);
    void applyRandomEffect(GE_BaseUnit* unit);

    ENUM_WaveType waveType = ENUM_WaveType::energy;
    float blastRadiusMax = 1250.f;
    int effectRank = 1;
    float effectDuration = 0.f;
    float energyDMG = 0.f;
    float fireDMG = 0.f;
    /// Where the shock wave's lightning starts.
    Ref<GE_BaseUnit> sourceUnit;

private:
    void gatherTargets();
    void reachTargets();
    void applyEffect(GE_BaseUnit& unit);
    void tintRings(Color outer, Color inner);
    void poseRings();

    Ref<SceneObject> mainBlast, subBlast;
    Ref<engine::MeshRenderer> mfMainBlast, mfSubBlast;
    UnitList _potentialTargets;
    float _blastRadiusCurrent = 100.f;
};
