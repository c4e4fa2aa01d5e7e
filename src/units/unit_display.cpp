/*
 * Draws what goes with a unit's model: its health bar, its shadow, the materials linked to the hit
 * flash and the gradual turn of the model. The health bar is two sprites, one the child of the
 * other, whose fills add up to one. The bar and the shadow must be created before updateHealthBar
 * and updateShadowPosition run, as these use them unchecked. The two show methods accept that they
 * are missing.
 */
#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/assets.hpp"
#include "data/code_names.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/template.hpp"
#include "menu/widgets/filled_sprite.hpp"
#include "units/combat_math.hpp"
#include "units/unit.hpp"

namespace {

constexpr float modelTurnPerCall = 5.f;

UIO_FilledSprite::FillType fillType(bool radial) {
    return radial ? UIO_FilledSprite::FillType::Radial180 : UIO_FilledSprite::FillType::Horizontal;
}

}  // namespace

void GE_BaseUnit::createHealthBar() {
    if (!_healthBar) createHealthBarFrom(names::sprite("gUnitHealthBar"), names::sprite("gUnitHealthBarEmpty"), false);
}

void GE_BaseUnit::createHealthBarFrom(std::string_view fullSprite, std::string_view emptySprite, bool radial) {
    _healthBar = parentSystem()->createCustomSprite<UIO_FilledSprite>(fullSprite);
    _healthBarUnder = parentSystem()->createCustomSprite<UIO_FilledSprite>(emptySprite);
    // As a child, the empty sprite follows the full one when that is moved, scaled or hidden, so
    // later code does this to _healthBar alone.
    _healthBarUnder->object().setParent(&_healthBar->object());
    _healthBarUnder->LPZ();
    _healthBar->object().setEulerAngles({90.f, 180.f, 0.f});
    // Fills of 1 and 0 suit a unit at full health, for which fillHealthBar returns early and
    // touches neither sprite.
    _healthBar->Fill(fillType(radial), 1.f, false);
    _healthBarUnder->Fill(fillType(radial), 0.f, false);
    _healthBarUpdateOverride = false;
    updateHealthBar();
}

void GE_BaseUnit::fillHealthBar(float fraction, bool radial) {
    if (_healthBar->FillAmount() == fraction) return;
    _healthBar->Fill(fillType(radial), fraction, true);
    if (_healthBarUnder) _healthBarUnder->Fill(fillType(radial), 1.f - fraction, false);
}

void GE_BaseUnit::updateHealthBar() {
    fillHealthBar(getHealthP(), false);
    // Up to twice the size as the view zooms out.
    const float zoomFactor = std::max(1.f, 2.f - 2.f * GE_GameMap::instance->mapZoom());
    // A map zoom of 0 doubles the bar, 0.25 gives 1.5 times the size, and from 0.5 upwards it
    // keeps its normal size.
    _healthBar->object().setLocalScale(_healthBarScale * zoomFactor);
    _healthBar->object().setPosition(hitPoint() + _healthBarOffset);
}

void GE_BaseUnit::showHealthBar(bool shown) {
    if (_healthBar) _healthBar->object().setActive(shown);
}

void GE_BaseUnit::createShadow() {
    _shadow = customShadow ? customShadow.get() : &BRAXOAssets::instance->smallShadow->instantiate();
    _shadow->setParent(object().parent());
    _shadow->setPosition(position() + shadowLift);
    // Real lights cast real shadows.
    _shadowIsDrawn = !GE_Main::SupportsLights;
    for (auto* renderer : _shadow->findAllInChildren<engine::MeshRenderer>()) renderer->setEnabled(_shadowIsDrawn);
}

void GE_BaseUnit::updateShadowPosition() {
    _shadow->setPosition(onGround(position()) + shadowLift);
    _shadow->setLocalRotation(restrictMainRotationToYAxis ? object().localRotation()
                                                          : aroundUp(object().localEulerAngles().y + 90.f));
}

void GE_BaseUnit::showShadow(bool shown) {
    if (_shadow) _shadow->setActive(shown);
}

void GE_BaseUnit::findAndLinkHitStateMaterials(engine::MaterialPtr baseMaterialOverride) {
    // Old links go first, so that calling this again for a changed model or material doesn't add
    // to them.
    _hitFlash.unlinkAll();
    for (auto* renderer : object().findAllInChildren<engine::MeshRenderer>(engine::Search::includeInactive)) {
        if (baseMaterialOverride) renderer->setSharedMaterial(baseMaterialOverride);
        linkHitMaterial(*renderer);
    }
    _hitFlash.baseMaterialOverride = std::move(baseMaterialOverride);
}

void GE_BaseUnit::setBaseDisplay() {
    const Quat facing = object().rotation();
    // turnBody writes _currentTurnRotation, and the drawn model follows by a limited step each
    // call. It can therefore lag behind the facing that movement and the angle tests use.
    if (facing != _currentTurnRotation)
        object().setRotation(engine::rotateTowards(facing, _currentTurnRotation, modelTurnPerCall));
}
