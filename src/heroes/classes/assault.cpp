/*
 * Registers the assault hero and passes its class, repair speed, shadow scale and power sound to
 * the base constructor.
 */
#include "heroes/classes/assault.hpp"

#include "engine/resources/fields.hpp"

ENGINE_COMPONENT(GE_Hero_Assault);

GE_Hero_Assault::GE_Hero_Assault()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::assault,
                   .repairSpeed = 0.0015f,
                   .shadowScale = 2.f,
                   .powerSounds = {{"shockWave", "assault_shockwave"}}}) {}
