/*
 * Holds the setup, the frame loop and the small event handlers that hero classes share. `update`
 * has the hero decide and follow its path before the unit's own update acts on the results. Orders
 * pass through `setTargetPosition` to the overridable `resolvePathToLocation`, and `followPath`
 * then hands the path's current goal to the unit. What a class changes without code comes in
 * through its traits.
 */
#include "heroes/hero.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/hero_record.hpp"
#include "enemies/effects/loot.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/resources/fields.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/passive_skill.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/gameplay_screen.hpp"
#include "units/battle_access.hpp"
#include "units/combat_math.hpp"
#include "units/vehicles/defender_mine.hpp"
#include "units/weapons/repair_gun.hpp"
#include "units/weapons/weapon.hpp"

ENGINE_COMPONENT(GE_BaseHero);

GE_BaseHero::GE_BaseHero(const Traits& traits)
    : repairSpeed(traits.repairSpeed),
      _stance{engine::stateHash("base.idle"), engine::stateHash("base.run"), engine::stateHash("base.shoot")},
      _traits(traits) {}

void GE_BaseHero::describe(engine::Fields<GE_BaseHero>& fields) {
    fields.inherit<GE_BaseUnit>();
    fields.required("topAnim", &GE_BaseHero::topAnim);
    fields.required("bottomAnim", &GE_BaseHero::bottomAnim);
    fields.required("bottomPivot", &GE_BaseHero::bottomPivot);
    fields.required("handL", &GE_BaseHero::handL);
    fields.required("handR", &GE_BaseHero::handR);
    fields.optional("moveAnimSpeed", &GE_BaseHero::moveAnimSpeed);
}

void GE_BaseHero::init() {
    // The map links them once the hero wears its armour.
    _automaticallyLinkHitStateMaterials = false;
    GE_BaseUnit::init();

    if (GE_Main::instance->heroAI) doHeroAI = true;
    _voice.load(*this, heroClassName(_traits.heroClass));
    // Starting at a random share of a second keeps heroes created together from all deciding in
    // the same frame: with 0.4, the first decision falls due after 0.85 seconds instead of 1.25.
    _aiDecisionTimer = roll();
    _aiIdlePathTimer = roll();

    // A hero reacts far faster than other units.
    _seekTargetInterval = 0.1f;
    _nearTargetsUpdateInterval = 0.25f;
    _pickFirstAggressionTargetInSortedList = true;
    _movementEaseThreshhold = 30.f;
    createRepairGun();
}

void GE_BaseHero::destruct() {
    stopRepairSound();
    if (_repairGun) _repairGun->destruct();
    _repairGun = nullptr;
    _path.clear();
    _deployedLandMines.clear();
    _recentThreats.clear();
    GE_BaseUnit::destruct();
}

void GE_BaseHero::finaliseDeploy() {
    showShadow(true);
    if (GE_GameMap::instance->tutorialMode) return;
    UI_Screen_Gameplay::instance->addHeroCard(this);
    UI_Screen_Gameplay::instance->addHeroAbilityCards(this);
}

// The order matters: the AI runs before `followPath`, so a goal chosen in this frame is already in
// `_targetPosition` when the unit's update runs at the end. The reset is called by its qualified
// name because the hero's own override is empty.
void GE_BaseHero::update() {
    // Here, not in the unit's update, so that what the passives add below survives until the attack.
    GE_BaseUnit::resetFrameBonuses();

    if (!isInUI || inspectedHero == this) _voice.updateSmallTalk(_aggressionTarget != nullptr);
    _voice.update();
    _voice.onHealthChecked(getHealthP());
    recheckTarget();
    if (!isInUI) updateAI();
    // For heroes this is the share of health left, while the AI reads the same field of an enemy
    // as its progress along the path.
    genericSortingMetric = getHealthP();
    updateAbilities();
    regenerate();
    updateRepairGun();
    followPath();
    if (isClone) updateClone();
    if (_deathSequence > 0.f) updateDeathSequence();
    if (heroCard && !isDead()) _cardWarning.update(*heroCard, getHealthP());
    applyOngoingPassives();
    forgetOldThreats();
    if (isInUI) poseForMenu();
    GE_BaseUnit::update();
}

// A hero without a record counts as dead, which holds between `init` and the moment its creator
// sets `datafile`.
bool GE_BaseHero::isDead() const {
    return !datafile || datafile->IsDead();
}

bool GE_BaseHero::isValidAggressionTarget() const {
    return !isCloaked() && GE_BaseUnit::isValidAggressionTarget();
}

// Sides are mirrored: a hero may aim at enemies and villains, a villain at heroes and towers.
void GE_BaseHero::updateTotalTargets() {
    const auto& units = unitManager();
    _totalTargetUnitsArray = isVillain ? units.getHeroes() : units.getEnemies();
    append(_totalTargetUnitsArray, isVillain ? units.getTowers() : units.getVillains());
}

void GE_BaseHero::updateAbilities() {
    if (isDead()) return;
    for (const auto& ability : _activeAbilities) ability->activeUpdate();
}

void GE_BaseHero::applyOngoingPassives() {
    for (const auto& passive : _passiveSkills) {
        // Has to be repeated every frame, since `update` begins by clearing the frame bonuses.
        if (passive->hasOnGoingEffect) passive->applyOngoingEffect(*this);
    }
}

void GE_BaseHero::setTargetPosition(Vec3 destination) {
    constexpr float plausibleOrderInterval = 0.1f;
    // This only logs; the order is still carried out. A retreat that tries several directions in
    // one decision sets it off too, as the timer moves on only in `followPath`.
    if (_timeSinceLastPathResolve < plausibleOrderInterval) engine::log::warning("rapid repeated pathfinding detected");
    _timeSinceLastPathResolve = 0.f;
    resolvePathToLocation(destination);
}

void GE_BaseHero::followPath() {
    _timeSinceLastPathResolve += QVTime::deltaTime;
    // When the path has no goal to offer, the previous target position stands.
    if (const auto goal = _path.follow()) _targetPosition = *goal;
}

void GE_BaseHero::onContact(SceneObject& other) {
    if (auto* loot = other.get<GE_CashLoot>()) loot->collect();
}

void GE_BaseHero::setDefenderMine(GE_DefenderMine* drone) {
    // A replacement starts at the hero's position and the old drone is destroyed; a first drone
    // stays where it was made. With one already held, `drone` must not be null.
    if (_defenderMine) {
        drone->object().setPosition(position());
        _defenderMine->destruct();
    }
    _defenderMine = drone;
}

void GE_BaseHero::triggerUsePowerSound(const GE_BaseActiveAbility& ability) {
    constexpr float volume = 0.5f;
    // The first entry with the ability's name decides: "jetpack" plays "jetpack_start" for the
    // rocketeer. An ability without an entry stays silent.
    const auto entry = std::ranges::find(_traits.powerSounds, ability.skillName, &PowerSound::ability);
    if (entry != _traits.powerSounds.end())
        QVSoundManager::instance->playSoundByName(entry->sound, true, volume, false);
}

void GE_BaseHero::triggerSpecialCaseChatter(std::string_view soundName) {
    _voice.triggerChatter(QVSoundManager::instance->getSoundObjByName(soundName));
}
