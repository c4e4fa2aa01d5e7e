/*
 * Runs the player's headquarters as a unit with its own health bar, damage rule and death. init
 * sets up the bar and keeps the object from being destroyed on death, dealDamage scales hits
 * before the base class applies them, and killUnit turns the building into a ruin. From then on
 * _isDead makes update call burn, which sets off a fire explosion at intervals.
 */
#include "units/hq.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "enemies/gib_type.hpp"
#include "engine/core/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "hud/gameplay_screen.hpp"
#include "menu/widgets/filled_sprite.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/towers/tower.hpp"

ENGINE_COMPONENT(GE_DovaVoduHQ);

namespace {

constexpr float dampenedBelowHealth = 0.8f;
constexpr float framesBetweenRuinBursts = 30.f;

// Disables the renderers and leaves the objects in the scene. A null part is accepted, so a lookup
// result can be passed straight in.
void stopDrawing(SceneObject* part) {
    if (!part) return;
    for (auto* renderer : part->findAllInChildren<engine::MeshRenderer>()) renderer->setEnabled(false);
}

}  // namespace

void GE_DovaVoduHQ::describe(engine::Fields<GE_DovaVoduHQ>& fields) {
    fields.inherit<GE_BaseUnit>();
    fields.required("baseObj", &GE_DovaVoduHQ::baseObj);
    fields.required("topObj", &GE_DovaVoduHQ::topObj);
    fields.required("towerLoc", &GE_DovaVoduHQ::towerLoc);
}

void GE_DovaVoduHQ::init() {
    GE_BaseUnit::init();
    _healthBarOffset = {0.f, 1.f, -110.f};
    createHealthBar();
    // The object has to outlive its death, because burn runs from its update.
    _destructOnDeath = false;
    if (GE_Main::SupportsLights) stopDrawing(object().findNamed("hqShadow"));
}

void GE_DovaVoduHQ::update() {
    GE_BaseUnit::update();
    // The gameplay screen may not exist yet when the HQ is set up, so this is tried in each update
    // until it does, and then once.
    if (!_activatedHealthBar && UI_Screen_Gameplay::instance) {
        UI_Screen_Gameplay::instance->activateHQHealthBar();
        _activatedHealthBar = true;
    }
    if (_isDead) burn();
}

void GE_DovaVoduHQ::dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) {
    // Credited before the other checks, so the source gets the full amount even if the hit is
    // dampened below or the HQ is already dead.
    if (source) source->genericSortingMetric += dmg;
    if (_isDead) return;
    if (UI_Screen_Gameplay::instance) UI_Screen_Gameplay::instance->flashHQDamage();
    // The health before the hit decides. With a dmgDampen of 0.5, a hit of 20 at 79 % health
    // becomes 10, while at exactly 80 % it stays 20. A value of 1 or more changes nothing, so hits
    // are not amplified.
    if (dmgDampen < 1.f && getHealthP() < dampenedBelowHealth) dmg *= dmgDampen;
    GE_BaseUnit::dealDamage(dmg, dType, source);
}

// Unlike other units, the HQ dies whether or not it may die.
void GE_DovaVoduHQ::killUnit(GE_BaseUnit*) {
    // Sets the flag and tests its old value in one step, so a second call can't repeat the
    // explosion, the sound and the removal of the tower.
    if (std::exchange(_isDead, true)) return;
    engine::log::info(" >>> HQ died");
    fxManager().createShrapExplosionAt(position() + Vec3(0.f, 11.f, 0.f), 33, 3.f, ENUM_gibType::pinata, Vec3(0.f),
                                       true, false, false, false);
    explode(100.f, 2.f);
    QVSoundManager::instance->playSoundByName(names::clip("hqdeath"), false, 0.75f, false);
    stopDrawing(baseObj);
    stopDrawing(topObj);
    // hqTower is cleared before destruct runs, so code reached from there no longer finds the
    // tower through it.
    if (GE_BaseTower* tower = std::exchange(hqTower, nullptr)) tower->destruct();
}

void GE_DovaVoduHQ::burn() {
    // Counts in sixtieths of a second whatever the frame rate, so a burst comes about every half
    // second. The excess over 30 is dropped at the reset.
    _deadTimer += QVTime::deltaTime * 60.f;
    if (_deadTimer <= framesBetweenRuinBursts) return;
    _deadTimer = 0.f;
    explode(250.f, 1.f);
}

void GE_DovaVoduHQ::explode(float spread, float scale) const {
    // scatter centres its box on the HQ, so a spread of 100 reaches 50 to each side in x and z,
    // and the height varies by 25 up or down.
    explodeAt(position() + scatter(spread, 50.f, spread), scale, ExplosionLook::fire);
}

void GE_DovaVoduHQ::createHealthBar() {
    // Keeps a repeated call from making a second bar.
    if (_healthBar) return;
    createHealthBarFrom(names::sprite("gRadialProgressQuarter"), names::sprite("gRadialProgressQuarterEmpty"), false);
    _healthBar->object().setParent(&object());
    _healthBar->object().setLocalScale(1.2f);
}

void GE_DovaVoduHQ::updateHealthBar() {
    fillHealthBar(getHealthP(), false);
    // Placed in world space by adding the offset to the position, so turning the HQ does not swing
    // the bar around it. createHealthBar must have run before.
    _healthBar->object().setPosition(position() + _healthBarOffset);
}
