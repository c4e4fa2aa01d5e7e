#pragma once
#include "heroes/affectors/affector.hpp"

// Affectors that make their host more dangerous.

/// Keeps whatever the host is shooting at marked.
class GE_UnitAffector_AutoMark final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_AutoMark() : GE_BaseUnitAffector("autoMark", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;

private:
    std::shared_ptr<GE_BaseUnitAffector> _mark;
};

/// Faster fire and faster feet.
class GE_UnitAffector_Berserk final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_Berserk() : GE_BaseUnitAffector("berserk", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;
};

class GE_UnitAffector_DMGBoost final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_DMGBoost() : GE_BaseUnitAffector("dmgBoost", Span::timed) {}
    void onAffectorAdded(GE_BaseUnit& host) override;
    void updateAffector() override;

    float boostAmount = 0.f;
};

/// Adds a share of every hit taken to the host's weapon, for good.
class GE_UnitAffector_Ouroboros final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_Ouroboros() : GE_BaseUnitAffector("ouroboros", Span::permanent) {}
    float interceptDMG(float dmg, dmgType type, GE_BaseUnit* source) override;

    float dmgAbsorbP = 0.f;

private:
    float _dmgBuffer = 0.f;
};

/// Explodes when its host dies.
class GE_UnitAffector_Unstable final : public GE_BaseUnitAffector {
public:
    GE_UnitAffector_Unstable() : GE_BaseUnitAffector("unstable", Span::permanent) {}
    void interceptEvent(ENUM_AffectorEventType type) override;
};
