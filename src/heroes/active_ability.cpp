/*
 * Runs the arming and cooldown of an ability around one timer that counts up to _cooloffDuration.
 * prepEffect() toggles the armed state only when the timer is full. executeActiveEffect() disarms
 * and calls takeEffect(), and only a used outcome empties the timer, which activeUpdate() then
 * refills.
 */
#include "heroes/active_ability.hpp"

#include <algorithm>

#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "services/analytics.hpp"

void GE_BaseActiveAbility::init() {
    cooloffTimer = _cooloffDuration;
    if (!_usage.prompt.empty()) {
        requiresTarget = true;
        preppedDescription = _usage.prompt;
    }
    if (_usage.cooldown) setCooloffDuration(*_usage.cooldown);
}

void GE_BaseActiveAbility::setCooloffDuration(float seconds) {
    // Scales the value passed in, not the stored duration, so repeated calls do not compound: 40
    // seconds at a modifier of 0.75 gives 30 each time.
    if (heroUnit) seconds *= heroUnit->skillCooloffModifier;
    _cooloffDuration = seconds;
    cooloffTimer = seconds;
}

bool GE_BaseActiveAbility::prepEffect() {
    if (cooloffTimer < _cooloffDuration) return false;
    activeEffectIsPrepped = !activeEffectIsPrepped;
    return activeEffectIsPrepped;
}

void GE_BaseActiveAbility::executeActiveEffect(Vec3 inLocation, Vec3 screenPosition) {
    // Disarms before the checks, so a missing or dead hero also leaves the ability unarmed.
    activeEffectIsPrepped = false;
    if (!heroUnit || heroUnit->isDead()) return;

    const Outcome outcome = takeEffect(*heroUnit, {inLocation, screenPosition});
    if (outcome == Outcome::used) {
        startCooling(*heroUnit);
    } else {
        reportFailure(outcome);
    }
}

void GE_BaseActiveAbility::activeUpdate() {
    // The clamp lands exactly on the duration, which prepEffect() relies on, since it refuses a
    // timer that is even slightly below it.
    cooloffTimer = std::min(_cooloffDuration, cooloffTimer + QVTime::deltaTime);
}

void GE_BaseActiveAbility::startCooling(GE_BaseHero& hero) {
    Analytics::LogEvent("Game - Use Active Skill", false, {"skill", skillName});
    cooloffTimer = 0.f;
    hero.triggerUsePowerSound(*this);
}

void GE_BaseActiveAbility::reportFailure(Outcome outcome) {
    constexpr float seconds = 2.f;
    const auto show = [](std::string_view message) { UI_Screen_Gameplay::instance->setCustomHUDMSG(message, seconds); };
    switch (outcome) {
    case Outcome::noTarget: return show("NO TARGET FOUND");
    case Outcome::noTower: return show("NO TOWER FOUND");
    case Outcome::noAlly: return show("no target found");
    case Outcome::invalidLocation: return show("invalid location");
    // A wrong class fails without a message.
    case Outcome::used:
    case Outcome::wrongClass: return;
    }
}
