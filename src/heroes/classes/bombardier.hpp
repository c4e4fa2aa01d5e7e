#pragma once
#include "heroes/hero.hpp"

/// Lobs its shells over low cover, ahead of a moving target.
class GE_Hero_Bombardier final : public GE_BaseHero {
public:
    GE_Hero_Bombardier();
    void update() override;
    void initEquipment() override;

private:
    Vec3 trackTarget();

    std::optional<Vec3> _lasttargetPosition;
};
