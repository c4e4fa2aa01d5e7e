#pragma once
#include "heroes/hero.hpp"

/// Flies by jetpack, and can learn to send its rockets to a fight anywhere on the map.
class GE_Hero_Rocketeer final : public GE_BaseHero {
public:
    GE_Hero_Rocketeer();
    static void describe(engine::Fields<GE_Hero_Rocketeer>& fields);
    void init() override;
    void update() override;

    /// False when nobody could stand there.
    bool useJetpack(Vec3 destination);
    /// Out of reach in flight, but a cloak does not hide it.
    bool isValidAggressionTarget() const override { return !_usingJetpack; }

    bool hasHQGuideAssist = false;
    bool hasGotBack = false;

private:
    void resolvePathToLocation(Vec3 destination) override;
    void findAggressionTarget() override;
    bool doHomingWeaponSubCheck() override;
    bool isGuidedTo(const GE_BaseUnit* unit) const;
    void thrust();
    void climb();

    Ref<SceneObject> particleContainer;
    bool _usingJetpack = false;
    float _yLift = 0.f;
    float _yVel = 0.f;
    float _sqrDistReference = 0.f;
};
