/*
 * Drives the glow on a hero's card with two timers: a short fade that each hit restarts, and an
 * alarm that flashes and takes precedence over the fade. onHit() sets the timers, and update()
 * runs them down and colours the glow.
 */
#include "heroes/card_warning.hpp"

#include "framework/mesh_util.hpp"
#include "framework/time.hpp"
#include "hud/cards/hero_card.hpp"

namespace {

constexpr float lowHealth = 0.4f;
constexpr float criticalHealth = 0.25f;
constexpr float fadeLength = 0.5f;
constexpr Color red{0.85f, 0.1f, 0.1f};
constexpr Color paleRed{1.f, 0.75f, 0.75f};

}  // namespace

void CardWarning::onHit(UIO_HeroCard& card, float health, bool shielded) {
    constexpr float shortAlarm = 1.f, longAlarm = 5.f;
    if (!card.dmgWarning) return;

    card.dmgWarning->setActive(true);
    // Fires once per drop: the flag holds until update() sees health above the limit again.
    if (health < lowHealth && !_did40Percentwarn) {
        _superWarningTimer = shortAlarm;
        _did40Percentwarn = true;
    }
    // Has no such flag, so each hit below a quarter restarts the long alarm. It comes second to
    // override the short one.
    if (health < criticalHealth) _superWarningTimer = longAlarm;
    _dmgWarningTimer = fadeLength;
    if (shielded) {
        card.shieldFlash();
    } else {
        card.warningFlash();
    }
}

void CardWarning::update(UIO_HeroCard& card, float health) {
    constexpr float ticksPerSecond = 65.f;
    constexpr int ticksPerFlash = 10, lastPaleTick = 5;
    if (!card.dmgWarning) return;

    SceneObject& glow = *card.dmgWarning;
    if (_superWarningTimer > 0.f) _superWarningTimer -= QVTime::deltaTime;
    if (health > lowHealth) _did40Percentwarn = false;

    if (_superWarningTimer > 0.f) {
        _superWarningMod += QVTime::deltaTime;
        // Gives 6.5 flashes per second, with ticks 0 to 5 pale and 6 to 9 red. After 0.1 seconds
        // the tick is 6, so the glow is red.
        const int tick = engine::truncToInt(_superWarningMod * ticksPerSecond) % ticksPerFlash;
        glow.setActive(true);
        QVMeshUtil::setMeshColorOnObject(glow, tick > lastPaleTick ? red : paleRed, false);
    } else if (glow.activeSelf()) {
        // This timer stands still during an alarm, so the fade plays after it. With 0.25 seconds
        // left, alpha is 0.5.
        _dmgWarningTimer -= QVTime::deltaTime;
        glow.setActive(_dmgWarningTimer >= 0.f);
        QVMeshUtil::setMeshColorOnObject(glow, red.withAlpha(_dmgWarningTimer / fadeLength), false);
    }
}
