/*
 * Gives the hero a backpack material of its own, lowers the volume of hero chatter and lets its
 * attacks sabotage their target, each as an addition to the base class's own step.
 */
#include "heroes/classes/saboteur.hpp"

#include "data/assets.hpp"
#include "engine/resources/fields.hpp"
#include "heroes/affectors/curses.hpp"

ENGINE_COMPONENT(GE_Hero_Saboteur);

GE_Hero_Saboteur::GE_Hero_Saboteur()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::saboteur,
                   .repairSpeed = 0.001f,
                   .shadowScale = 1.f,
                   .powerSounds = {{"landmine", "mine"}, {"firemine", "mine"}}}) {}

void GE_Hero_Saboteur::init() {
    GE_BaseHero::init();
    // Once there has been a saboteur, everybody keeps their voice down until the game is restarted.
    HeroVoice::chatterVolume = 0.5f;
}

void GE_Hero_Saboteur::initEquipment() {
    GE_BaseHero::initEquipment();
    swapMaterialOnMeshPieceByName(BRAXOAssets::instance->mat_saboteurBackpack, "backpack");
}

void GE_Hero_Saboteur::setAttackDisplay(bool rewind) {
    constexpr float duration = 5.f;
    // At rank 0, the default, or without a target, the attack is merely displayed. The effect goes
    // on before the base call.
    if (rewind && _aggressionTarget && sabotageRank > 0)
        _aggressionTarget->addAffector(makeAffector<GE_UnitAffector_Sabotage>(duration, sabotageRank));
    GE_BaseHero::setAttackDisplay(rewind);
}
