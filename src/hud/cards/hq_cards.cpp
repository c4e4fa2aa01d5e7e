/*
 * Keeps two HQ elements current on each update: a ring follows the HQ's health, and an ability
 * button swaps its effect icon for a cancel icon while the effect is prepped.
 */
#include "hud/cards/hq_cards.hpp"

#include "battle/unit_manager.hpp"
#include "heroes/active_ability.hpp"
#include "menu/layout.hpp"
#include "units/hq.hpp"

void UIO_HQHealthBar::init() {
    UIO_BaseSelectableHUDElement::init();
    _ring.create(*this, 1.f);
}

void UIO_HQHealthBar::update() {
    UIO_BaseSelectableHUDElement::update();
    if (displayOnly) return;
    // Retried on each update until an HQ is found; until then the ring is left alone.
    if (!hq) hq = GE_SubSys_UnitManager::instance->getHQ();
    if (hq) _ring.show(hq->getHealthP());
}

void UIO_HQInventoryCard::update() {
    UIO_BaseSelectableHUDElement::update();
    effectIcon->setVisible(!ability->activeEffectIsPrepped);
    cancelIcon->setVisible(ability->activeEffectIsPrepped);
    effectIcon->object().setPosition(position() + Vec3(0.f, 0.f, -0.1f));
    // Must follow the effect icon's move, whose new position it copies.
    cancelIcon->object().setPosition(effectIcon->position());
    cancelIcon->object().setLocalScale(effectIcon->object().localScale());
}

void UIO_HQInventoryCard::destruct() {
    UIO_BaseSelectableHUDElement::destruct();
    layout::discard(effectIcon);
    layout::discard(cancelIcon);
}
