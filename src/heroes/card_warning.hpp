#pragma once

class UIO_HeroCard;

/// The red glow on a hero's card: it fades after a hit, and flashes when health runs low.
class CardWarning {
public:
    void onHit(UIO_HeroCard& card, float health, bool shielded);
    void update(UIO_HeroCard& card, float health);

private:
    bool _did40Percentwarn = false;
    float _superWarningTimer = 0.f;
    float _superWarningMod = 0.f;
    float _dmgWarningTimer = 0.f;
};
