/*
 * Each update moves the card along a small cycle: the dial fills while the ability cools down,
 * then a sound plays once and the icon blinks. _coolingDown, _prepNotificationSound and
 * _scalePulseTimer carry that cycle from frame to frame. The ability, both icons and the dial from
 * setFrame have to be in place before the first update, which uses them all.
 */
#include "hud/cards/ability_card.hpp"

#include "data/code_names.hpp"
#include "engine/physics/collider.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "menu/layout.hpp"
#include "menu/widgets/filled_sprite.hpp"

using namespace layout;

namespace {

constexpr auto dial = UIO_FilledSprite::FillType::Radial360;
constexpr float blinkSeconds = 2.f;
constexpr float blinkStepsPerSecond = 8.f;

}  // namespace

engine::BoxCollider* UIO_ActiveAbilityCard::addCustomBoxCollider() {
    engine::BoxCollider* collider = UIO_BaseSelectableHUDElement::addCustomBoxCollider();
    // Larger than the 62 unit button, so a press slightly beside it still counts.
    collider->size = {95.f, 78.f, 1.f};
    return collider;
}

void UIO_ActiveAbilityCard::setFrame() {
    QVBaseObject& disc = addSprite(*_uiScreen, *this, names::sprite("gRadialFullCircle"));
    tint(disc, BRAXOAssets::gcol_transparency75);
    _frameOverlay = &pin(_uiScreen->createCustomSprite<UIO_FilledSprite>(names::sprite("gRadialFullCircle")), disc,
                         {0.f, 0.f, -10.f});
    _frameOverlay->Fill(dial, 1.f, false);
}

float UIO_ActiveAbilityCard::timerP() const {
    return ability->timerP();
}

void UIO_ActiveAbilityCard::update() {
    UIO_BaseSelectableHUDElement::update();
    // _coolingDown starts out true, so the first update draws the dial even for a ready ability.
    // No sound plays then, because none is due yet.
    if (_coolingDown)
        showCooldown();
    else
        _coolingDown = timerP() < 1.f;

    SceneObject& icon = effectIcon->object();
    // Eases the icon back to its normal size after a pulse: with a step of 0.25, a scale of 1.25
    // goes to 1.125 in one frame.
    icon.setLocalScale(engine::lerp(icon.localScale(), Vec3(iconScale), QVTime::delta25));
    // Any frame below full makes the sound due, and showCooldown uses that up once the dial is
    // full.
    if (timerP() < 1.f) _prepNotificationSound = true;
    showArmed(ability->activeEffectIsPrepped);

    // Returns at once, so a card that is being removed does not go on to blink.
    if (!ability->heroUnit || ability->heroUnit->isDead()) return destruct();
    if (_scalePulseTimer > 0.f) blink();
}

void UIO_ActiveAbilityCard::showCooldown() {
    _frameOverlay->Fill(dial, timerP(), true);
    // The exact comparison works because timerP() is exactly 1 when ready.
    _coolingDown = timerP() != 1.f;
    tint(*effectIcon, _coolingDown ? engine::colors::grey : white);
    // The exchange reads and clears the flag in one step, so each cooldown sounds once.
    if (_coolingDown || !std::exchange(_prepNotificationSound, false)) return;

    QVSoundManager::instance->playSoundByName(names::clip("abilityReadyC"), true, 0.27f);
    _scalePulseTimer = blinkSeconds;
    effectIcon->object().setLocalScale(1.25f);
}

void UIO_ActiveAbilityCard::showArmed(bool armed) {
    if (armed)
        setSelected();
    else
        setDeselected();
    effectIcon->setVisible(!armed);
    cancelIcon->setVisible(armed);
}

void UIO_ActiveAbilityCard::blink() {
    // Two seconds at eight steps count down from 16, and steps 15, 11, 7 and 3 are lit: four
    // flashes of an eighth of a second.
    const bool lit = engine::truncToInt(_scalePulseTimer * blinkStepsPerSecond) % 4 == 3;
    if (lit) effectIcon->object().setLocalScale(0.9f);
    _scalePulseTimer -= QVTime::deltaTime;
    // Tested after the subtraction, since blink() is not called again once the time is up. If a
    // long frame takes the timer from 0.4 to below 0, the icon still ends white and not orange.
    tint(*effectIcon, lit && _scalePulseTimer > 0.f ? orange : white);
}
