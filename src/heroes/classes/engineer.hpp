#pragma once
#include "heroes/hero.hpp"

/// Repairs fastest, and carries a tool pack.
class GE_Hero_Engineer final : public GE_BaseHero {
public:
    GE_Hero_Engineer();
    void initEquipment() override;
    void triggerUsePowerSound(const GE_BaseActiveAbility& ability) override;
};
