#pragma once
#include "framework/base_object.hpp"
#include "units/unit_list.hpp"

enum class ENUM_FieldType { cloak, enemyCloak, disruption, quantum };

/// A pooled dome that acts on the units inside it in every frame, from when it is placed until it has faded away.
class GE_DynamicForce_ConstantField final : public QVBaseObject {
public:
    using ENUM_FieldType = ::ENUM_FieldType;

    static void describe(engine::Fields<GE_DynamicForce_ConstantField>& fields);
    void init() override;
    void refresh() override;
    void update() override;

    float radius() const { return _radius; }
    void setRadius(float radius) { _radius = radius; }
    /// Differs each time the pool hands the field out, so that a holder can tell whether it is still its own.
    int useCount() const { return _useCount; }
    void updateNearbyUnits();
    void applyUnitEffect(GE_BaseUnit* unit) const;
    void doFX();

    ENUM_FieldType fieldType = ENUM_FieldType::cloak;
    float lifeSpan = 30.f;
    int fieldRank = 1;

private:
    static constexpr float defaultRadius = 310.f;
    static constexpr float startingScale = 0.1f;

    void actOnUnitsInside();
    void age();
    void reveal();

    Ref<engine::MeshRenderer> mf;
    /// As it was modelled.
    engine::MeshPtr _originalMesh;
    UnitList _nearbyUnits;
    float nearTargetsTimer = 1.f;
    float _radius = defaultRadius;
    float _fieldScale = startingScale;
    /// How much of the dome shows, from its base upward.
    float _exitVal = 0.f;
    float _shownExitVal = -1.f;
    int _useCount = 0;
};
