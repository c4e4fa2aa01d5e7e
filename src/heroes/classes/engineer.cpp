/*
 * Sets up the engineer's numbers and sounds, hangs a pack on the torso and adds a voice line to
 * one ability. Both overrides also run the base version.
 */
#include "heroes/classes/engineer.hpp"

#include "data/assets.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/template.hpp"
#include "framework/sound_manager.hpp"
#include "heroes/active_ability.hpp"

ENGINE_COMPONENT(GE_Hero_Engineer);

GE_Hero_Engineer::GE_Hero_Engineer()
    : GE_BaseHero({.heroClass = ENUM_HeroClass::engineer,
                   .repairSpeed = 0.006f,
                   .shadowScale = 1.5f,
                   .powerSounds = {{"ultratower", "ultratower"}, {"shieldDeploy", "shieldUp"}}}) {}

void GE_Hero_Engineer::initEquipment() {
    constexpr Vec3 packPosition{0.f, 10.f, -14.f};
    constexpr float packScale = 1.82f;

    GE_BaseHero::initEquipment();
    SceneObject* torso = object().findNamed("m_suitMediumA_torso");
    // A model without this torso piece simply gets no pack.
    if (!torso) return;
    SceneObject& pack = BRAXOAssets::instance->TEMP_hc_hero_engineerBackpack->instantiate(torso);
    // Position and scale are relative to the torso, the pack's parent.
    pack.setLocalPosition(packPosition);
    pack.setLocalScale(packScale);
}

void GE_Hero_Engineer::triggerUsePowerSound(const GE_BaseActiveAbility& ability) {
    // startCooling() makes this call, so the line follows a successful use and not a failed
    // attempt.
    if (ability.skillName == "ultratower") triggerSpecialCaseChatter("engineer_attackBoosted2");
    GE_BaseHero::triggerUsePowerSound(ability);
}
