/*
 * Builds two round buttons in the bottom right of a screen and runs the signs of damage to the HQ
 * on the first of them. `create` makes everything and leaves both buttons inactive until `reveal`;
 * before it, the other methods change nothing and `area` gives none. A hit goes through
 * `flashDamage`, which sets the tint level to 1 and may start the warning. From there
 * `fadeDamageFlash` and `expireWarning` need to be called repeatedly, one to bring the tint back
 * to blue, the other to hide the sign once its deadline on the game clock has passed.
 */
#include "hud/screen/hq_corner.hpp"

#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "engine/core/clock.hpp"
#include "framework/time.hpp"
#include "hud/cards/hq_cards.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"
#include "units/hq.hpp"

using namespace layout;

namespace {

constexpr float cornerDepth = -300.f;
constexpr float margin = 10.f;
constexpr float fastForwardRise = 140.f;
constexpr float lowHealth = 0.35f;
constexpr double warningSeconds = 5;
constexpr float flashFadePerFrame = 0.1f;

// Places the button by its centre, so its own half size is added to the margin; `rise` then lifts
// it, which is how the second button clears the first.
QVBaseObject& createRoundButton(QVUIScreenBase& screen, std::string_view symbol, float rise,
                                QVUIInteraction::Handler onPress) {
    QVBaseObject& button = *screen.createSpriteNamed(names::sprite("gHQLogoOuter"));
    tint(button, deepBlue);
    button.object().setPosition({screen.rightBorder() - button.w2() - margin,
                                 screen.bottomBorder() + button.h2() + margin + rise, cornerDepth});
    screen.setObjectInteraction(&button, interactionPhase::all, std::move(onPress), SfxItem(), 1.25f);
    addSprite(screen, button, symbol);
    button.object().setActive(false);
    return button;
}

UIO_HQHealthBar& addRing(QVUIScreenBase& screen, const QVBaseObject& button) {
    return pin(screen.createCustomObject<UIO_HQHealthBar>("HQ Health Bar"), button);
}

}  // namespace

void HQCorner::create(QVUIScreenBase& screen, QVUIInteraction::Handler onLogo, QVUIInteraction::Handler onFastForward) {
    _hqLogoOuter = &createRoundButton(screen, names::sprite("gHQLogoInner"), 0.f, std::move(onLogo));
    _ffLogoOuter =
        &createRoundButton(screen, names::sprite("gFastForwardIcon"), fastForwardRise, std::move(onFastForward));
    addRing(screen, *_hqLogoOuter);
    UIO_HQHealthBar& ornament = addRing(screen, *_ffLogoOuter);
    ornament.displayOnly = true;
    _ffLogoRing = &ornament;

    // To the left, where it does not hide the fast-forward button.
    _hqWarning = &addSprite(screen, *_hqLogoOuter, names::sprite("gHQWarningLarge"), {-_hqLogoOuter->w(), 0.f, 0.f});
    _hqWarning->setY(_hqLogoOuter->borderTop() + 0.6f * _hqWarning->w());
    _hqWarning->setVisible(false);
}

void HQCorner::reveal() {
    if (!_hqLogoOuter) return;
    _hqLogoOuter->object().setActive(true);
    _ffLogoOuter->object().setActive(true);
}

std::optional<engine::Rect> HQCorner::area() const {
    // `reveal` activates both buttons together, so the state of the logo answers for both.
    if (!_hqLogoOuter || !_hqLogoOuter->object().activeInHierarchy()) return std::nullopt;
    const QVBaseObject& low = *_hqLogoOuter;
    const QVBaseObject& high = *_ffLogoOuter;
    // Both buttons use the same outer sprite and right margin, so the left edge and width of the
    // lower one serve for the pair.
    return engine::Rect{low.borderLeft(), low.borderBottom(), low.w(), high.borderTop() - low.borderBottom()};
}

void HQCorner::showFastForward(bool held) {
    // Only the ring goes while fast-forward is held; the button stays.
    if (_ffLogoRing) _ffLogoRing->object().setActive(!held);
}

void HQCorner::flashDamage() {
    if (!_hqLogoOuter) return;
    _hqDMGTimer = 1.f;
    tint(*_hqLogoOuter, engine::colors::red);

    const GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ();
    // Exactly 0.35 raises no sign, 0.34 does.
    if (!hq || hq->getHealthP() >= lowHealth) return;
    _hqWarning->setVisible(true);
    // Each further hit at low health moves the deadline: hits at 100 and 103 seconds keep the sign
    // up until 108.
    timeHQDamageFlashAnimationUntil = engine::clock::gameTime() + warningSeconds;
    // The pulse is added to the sign once; later hits find it there and just make the sign visible
    // again.
    if (_hqWarning->object().get<UI_Transition_Item>()) return;
    auto& pulse = _hqWarning->object().add<UI_Transition_Item>();
    pulse.SetPulse(0.f, 1.5f, 0.1f, 0.35f, true);
    pulse.Trigger(UI_Transition_Item::eTriggerType::intro);
}

void HQCorner::fadeDamageFlash() {
    if (!_hqLogoOuter) return;
    // With `deltaP` at 1 a full flash takes about ten calls to fade. The floor at 0 keeps the
    // blend from running past blue.
    _hqDMGTimer = std::max(0.f, _hqDMGTimer - flashFadePerFrame * QVTime::deltaP);
    tint(*_hqLogoOuter, lerp(deepBlue, BRAXOAssets::gcol_healthRed, _hqDMGTimer));
}

void HQCorner::expireWarning() {
    if (_hqWarning && engine::clock::gameTime() > timeHQDamageFlashAnimationUntil) _hqWarning->setVisible(false);
}
