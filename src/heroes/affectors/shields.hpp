#pragma once
#include "heroes/affectors/affector.hpp"

// Affectors that stand between their host and a hit. Each works without its visual effect if none is to be had.

/// Absorbs everything.
class GE_UnitAffector_HCIBasicShield final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_HCIBasicShield() : GE_BaseUnitAffector("hci basicShield", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;
    float interceptDMG(float dmg, dmgType type, GE_BaseUnit* source) override;
};

/// Halves a hit and returns it to the attacker several times over.
class GE_UnitAffector_FluxReversalShield final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_FluxReversalShield() : GE_BaseUnitAffector("flux reverser", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;
    float interceptDMG(float dmg, dmgType type, GE_BaseUnit* source) override;

private:
    void reflect(float dmg, GE_BaseUnit& attacker) const;
};

/// Softens the hits of whatever the host is shooting at.
class GE_UnitAffector_FrontLine final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_FrontLine() : GE_BaseUnitAffector("frontLine", Span::permanent) {}
    float interceptDMG(float dmg, dmgType type, GE_BaseUnit* source) override;

    float dmgReduction = 1.f;
};
