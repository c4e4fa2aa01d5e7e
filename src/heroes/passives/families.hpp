#pragma once
#include "heroes/hero.hpp"
#include "heroes/passive_skill.hpp"
#include "heroes/skill_values.hpp"
#include "units/weapons/weapon.hpp"

/// No stack of passives makes a hero immune, or lets a hit heal it.
inline constexpr float leastDamageTaken = 0.01f;

/// A passive described by one share that grows with its rank.
class SharePassive : public GE_BasePassiveSkill {
protected:
    /// `line` shows the share as a percentage.
    SharePassive(const Offer& offer, std::string_view line, Ranked share)
        : GE_BasePassiveSkill(offer), _line(line), _share(share) {}
    SharePassive(const Offer& offer, std::string_view line, float sharePerRank)
        : SharePassive(offer, line, Ranked{0.f, sharePerRank}) {}

    StatLines statLines(float rank) const override { return listOf(statLine(_line, percent(_share.at(rank)))); }
    float share() const { return _share.at(rank()); }
    float factor() const { return 1.f + share(); }

private:
    std::string_view _line;
    Ranked _share;
};

/// Lowers the damage taken of one type.
class ResistancePassive : public SharePassive {
public:
    void applyInitialEffect(GE_BaseHero& hero) final;

protected:
    ResistancePassive(const Offer& offer, dmgType type, float sharePerRank)
        : SharePassive(offer, "{}% reduction", sharePerRank), _type(type) {}

private:
    dmgType _type;
};

/// Adds its share to the damage of the frame's attack, as far as the situation earns it.
class SituationalBonus : public SharePassive {
public:
    void applyInitialEffect(GE_BaseHero&) final { hasOnGoingEffect = true; }
    void applyOngoingEffect(GE_BaseHero& hero) final;

protected:
    SituationalBonus(const Offer& offer, Ranked share) : SharePassive(offer, "damage +{}%", share) {}

    /// From 0 to 1.
    virtual float earned(GE_BaseHero& hero) const = 0;
};

/// The hero's weapon, if it has one of that class.
GE_BaseWeapon* weaponOfClass(GE_BaseHero& hero, ENUM_weaponClass weaponClass);
void scaleCriticalChance(GE_BaseWeapon& weapon, float factor);
void scaleReloadTime(GE_BaseWeapon& weapon, float factor);
