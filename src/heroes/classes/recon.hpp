#pragma once
#include "heroes/hero.hpp"

/// Shows a laser sight that brightens the longer it shoots.
class GE_Hero_Recon final : public GE_BaseHero {
public:
    GE_Hero_Recon();
    void update() override;

private:
    void drawLaser();

    float laserStrength = 0.f;
};
