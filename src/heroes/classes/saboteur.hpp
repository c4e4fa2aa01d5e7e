#pragma once
#include "heroes/hero.hpp"

/// Can learn to weaken whatever it hits.
class GE_Hero_Saboteur final : public GE_BaseHero {
public:
    GE_Hero_Saboteur();
    void init() override;
    void initEquipment() override;

    int sabotageRank = 0;

private:
    void setAttackDisplay(bool rewind) override;
};
