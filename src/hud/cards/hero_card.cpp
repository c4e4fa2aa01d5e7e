/*
 * Keeps a card in step with its hero: every update sets the frame colour and the health ring. One
 * timer rules the red of the frame: a flash sets it to 1, update() lets it fade, and the loss of
 * the hero holds it at one half. init() creates the ring before any update, and setFrame() has to
 * come before a flash, which tints the side frame directly.
 */
#include "hud/cards/hero_card.hpp"

#include "data/code_names.hpp"
#include "engine/resources/fields.hpp"
#include "framework/mesh_util.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "hud/cards/ability_card.hpp"
#include "menu/layout.hpp"

using namespace layout;

ENGINE_COMPONENT(UIO_HeroCard);

namespace {

constexpr Color damageGlow{0.85f, 0.1f, 0.1f, 0.8f};
constexpr Color selectedFrame = engine::lerp(labelBlue, blue, 0.1f);
constexpr float ringScale = 0.8f;
// At a deltaP of 1 a flash fades from 1 to 0 in ten frames.
constexpr float flashFadePerFrame = 0.1f;
/// A fallen hero's frame stays this red.
constexpr float mourning = 0.5f;

}  // namespace

void UIO_HeroCard::describe(engine::Fields<UIO_HeroCard>& fields) {
    fields.inherit<UIO_BaseSelectableHUDElement>();
    // Required because init() dereferences it without a check.
    fields.required("dmgWarning", &UIO_HeroCard::dmgWarning);
    fields.required("portraitGraphicContainer", &UIO_HeroCard::portraitGraphicContainer);
}

void UIO_HeroCard::init() {
    UIO_BaseSelectableHUDElement::init();
    dmgWarning->setActive(false);
    QVMeshUtil::setMeshColorOnObject(*dmgWarning, damageGlow);
    _ring.create(*this, ringScale);
    _frameColorTarget = _frameColorCurrent = labelBlue;
}

float UIO_HeroCard::h() const {
    // Until setFrame() has run there is no side frame to measure, so the base height stands in.
    return _sideFrame ? _sideFrame->h() : UIO_BaseSelectableHUDElement::h();
}

void UIO_HeroCard::setFrame() {
    _sideFrame = &addSprite(*_uiScreen, *this, names::sprite("gHeroSideFrame"), {0.f, 0.f, 1.f});
    tint(*_sideFrame, labelBlue);
    if (heroPortraitsprite) _sideFrame->setLy(_sideFrame->h2() - heroPortraitsprite->h2() - 5.f);
}

void UIO_HeroCard::update() {
    UIO_BaseSelectableHUDElement::update();
    // Has to come before the colour is mixed: it puts the timer back to 0.5 each frame, which
    // cancels the fade further down and keeps the red steady.
    if (!heroUnit) showFallen();
    // Without a portrait the target stays at the label blue that init() chose.
    if (heroPortraitsprite) _frameColorTarget = isSelected() ? selectedFrame : deepBlue;
    // Mixed before the timer is lowered, so the first update after a flash is fully red. At 0.5
    // the frame is halfway between its target colour and red.
    _frameColorCurrent = lerp(_frameColorTarget, engine::colors::red, _healthWarningTimer);
    _healthWarningTimer = std::max(0.f, _healthWarningTimer - flashFadePerFrame * QVTime::deltaP);
    if (_sideFrame) tint(*_sideFrame, _frameColorCurrent);
    // A missing hero counts as zero health, so the ring empties.
    _ring.show(heroUnit ? heroUnit->getHealthP() : 0.f);
}

void UIO_HeroCard::showFallen() {
    _healthWarningTimer = mourning;
    // Nobody is left to fade the glow, which would stay in whatever colour it last flashed.
    dmgWarning->setActive(false);
    if (heroPortraitsprite) tint(*heroPortraitsprite, engine::colors::grey);
}

void UIO_HeroCard::flashFrame(Color color) {
    // Tints at once without waiting for update(), which mixes the colour afresh from the timer the
    // next time it runs.
    tint(*_sideFrame, color);
    _healthWarningTimer = 1.f;
}

void UIO_HeroCard::warningFlash() {
    flashFrame(engine::colors::red);
}

void UIO_HeroCard::shieldFlash() {
    // The lighter colour lasts one frame; then it fades from red like any other hit.
    flashFrame(_frameColorCurrent + white * 0.33f);
}

void UIO_HeroCard::setDead() {
    // Either slot may be empty, and a card may have no icon yet; both cases are skipped.
    for (const UIO_ActiveAbilityCard* card : {abilityCardA.get(), abilityCardB.get()})
        if (card && card->effectIcon) card->effectIcon->object().setActive(false);
    _ring.remove();
}
