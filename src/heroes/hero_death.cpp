/*
 * Takes a hero from a hit to the final blast. Damage is softened at low health, and killUnit then
 * parts two cases: a clone blows up at once, while a real hero is recorded as dead and stays on
 * the field for a timed sequence. updateDeathSequence counts that sequence down and ends it with
 * burstApart. Both ways finish in GE_BaseUnit::killUnit. The timer _deathSequence is also the flag
 * that makes a dying hero ignore further hits.
 */
#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/hero_record.hpp"
#include "enemies/gib_type.hpp"
#include "engine/core/clock.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "hud/cards/hero_card.hpp"
#include "services/achievements.hpp"
#include "services/analytics.hpp"
#include "units/battle_access.hpp"
#include "units/vehicles/defender_mine.hpp"

namespace {

/// Below half health a hero takes ever less, down to half of each hit.
float lastStandFactor(float health) {
    // With 0.4 of the health left the factor is 0.8. At 0.25 and below it stays at 0.5, and from
    // 0.5 upwards hits count in full.
    return std::clamp(2.f * health, 0.5f, 1.f);
}

void playDeathBang(float volume) {
    QVSoundManager::instance->playSoundByName(names::clip("hero_death"), true, volume, false);
}

}  // namespace

void GE_BaseHero::dealDamage(float amount, dmgType type, GE_BaseUnit* source) {
    if (_deathSequence > 0.f) return;
    if (source) {
        rememberThreat(*source);
        if (_defenderMine) _defenderMine->activateDefense(source);
    }

    // Read before the hit, because the damage factor and the voice both need the old share. A hit
    // of 100 at 0.3 health is passed on as 60.
    const float healthBefore = getHealthP();
    GE_BaseUnit::dealDamage(amount * lastStandFactor(healthBefore), type, source);
    if (isDead()) return;

    if (heroCard) _cardWarning.onHit(*heroCard, getHealthP(), hasShield());
    _voice.onHit(healthBefore, getHealthP());
    _unitLastAttackedBy = source;
    _lastAttackedTimer = 0.f;
    // regenerate() counts this timer up, so a hit that the hero survives starts the healing delay
    // afresh.
    _healTimer = 0.f;
}

void GE_BaseHero::killUnit(GE_BaseUnit* killer) {
    // The clone left by a dead scientist shares his record, reads as dead, and so can never be killed.
    if (!mayDie() || _isDead || isDead()) return;
    if (cloneOnDeath) unitManager().createScientistCloneOf(this, false, 1.f);
    _path.clear();
    _voice.say(HeroVoice::Line::death);
    if (heroCard) heroCard->setDead();
    if (isClone) {
        detonateClone(killer);
    } else {
        beginDying();
    }
}

void GE_BaseHero::beginDying() {
    constexpr float sequenceLength = 2.15f;

    AchievementManager::AchievementHeroDied();
    // The death goes into the record and is saved before the sequence starts, not when it ends.
    datafile->KillHero(true);
    GE_GameData::dataSave_heroTeam();
    _deathSequence = sequenceLength;
    disarmAbilities();
    GE_GameMap::instance->setSoldierDown(this);
    GE_GameMap::instance->targetCameraOnUnit(this, 1.f);
    Analytics::LogEvent(
        "Game - Hero Death", false,
        {"mission name", GE_Main::instance->getCurrentMap(), "class", std::string(heroClassName(datafile->heroClass)),
         "hero level", std::to_string(datafile->HeroLevel())});
    announceDeath();
}

void GE_BaseHero::disarmAbilities() {
    const auto& prepared = unitManager().getPreppedAbility();
    // An ability that another hero has prepared stays ready.
    if (prepared && prepared->heroUnit == this) unitManager().clearPreppedAbility();
}

void GE_BaseHero::updateDeathSequence() {
    constexpr float zoomPerFrame = 0.05f;

    _aggressionTarget = nullptr;
    _targetPosition = position();
    // Unscaled time keeps the sequence equally long in slow motion, while the check holds the
    // countdown during a pause.
    if (engine::clock::timeScale() > 0.f) _deathSequence -= QVTime::deltaTimeUnscaled;

    auto& map = *GE_GameMap::instance;
    map.targetCameraOnUnit(this, 1.f);
    map.setZoom(map.zoom() + zoomPerFrame);
    if (MathLib::maybe(engine::showRandom())) {
        updateMaterials(_deathSequenceFlash);
        _deathSequenceFlash = !_deathSequenceFlash;
    }
    if (_deathSequence <= 0.f) burstApart();
}

void GE_BaseHero::burstApart() {
    constexpr int confetti = 100, gibs = 5;
    constexpr float confettiForce = 2.5f, gibForce = 2.f;
    constexpr Vec3 noBias{0.f};

    auto& effects = fxManager();
    const Vec3 chest = hitPoint();
    effects.createShrapExplosionAt(chest, confetti, confettiForce, ENUM_gibType::pinata, noBias, false, false, false,
                                   false);
    enum Trail { smoke, lines, puffs };
    // Exactly one trail flag is true in each pass, so 15 gibs fly in three groups of five.
    for (const Trail trail : {smoke, lines, puffs}) {
        effects.createShrapExplosionAt(chest, gibs, gibForce, ENUM_gibType::horror, noBias, trail == smoke,
                                       trail == lines, trail == puffs, false);
    }
    GE_GameMap::instance->shakeCamera(15.f);
    playDeathBang(0.6f);
    explodeAt(position(), 3.f, ExplosionLook::impact);
    // Calls the base class directly. The override would either stop at its guard or begin the
    // sequence anew, and never get to the base kill.
    GE_BaseUnit::killUnit(nullptr);
}

void GE_BaseHero::updateClone() {
    constexpr float chargeLength = 1.f;
    constexpr float reaimInterval = 0.1f;

    if (hasCloneExpiry) _cloneTimer -= QVTime::deltaTime;
    if (_cloneTimer < 0.f) {
        detonateClone(nullptr);
        playDeathBang(0.1f);
    } else if (_cloneTimer < chargeLength && _aggressionTarget) {
        // In its last second a clone with a target re-aims at intervals rather than each frame. At
        // 0.03 seconds per frame the timer passes 0.1 on every fourth one.
        _kamikazetimer += QVTime::deltaTime;
        if (_kamikazetimer <= reaimInterval) return;
        _kamikazetimer = 0.f;
        setTargetPosition(_aggressionTarget->position());
    }
}

void GE_BaseHero::detonateClone(GE_BaseUnit* killer) {
    constexpr float fireDamage = 5000.f;
    constexpr float radius = 350.f;
    explodeAt(position(), 2.f, ExplosionLook::impact);
    unitManager().dealEnemySplashDamageAtLocation(position(), 0.f, 0.f, fireDamage, radius, nullptr, true, false);
    GE_BaseUnit::killUnit(killer);
}
