/*
 * Shows health as a radial fill over an empty ring. create() has to run first, because show() and
 * remove() use the sprite it makes.
 */
#include "hud/cards/health_ring.hpp"

#include "data/code_names.hpp"
#include "framework/core_system.hpp"
#include "menu/layout.hpp"
#include "menu/widgets/filled_sprite.hpp"

void HealthRing::create(QVBaseObject& card, float scale) {
    QVCoreSystem& system = *card.parentSystem();
    _healthBar = &layout::pin(system.createCustomSprite<UIO_FilledSprite>(names::sprite("gHQLogoHealth")), card,
                              {0.f, 0.f, -20.f});
    layout::pin(system.createSpriteNamed(names::sprite("gHQLogoHealthEmpty")), *_healthBar, {0.f, 0.f, 10.f});
    _healthBar->object().setLocalScale(scale);
    show(1.f);
}

void HealthRing::show(float health) {
    // The hero card calls this every frame, so the dial is refilled only on a change. Clamping
    // first means that 1.2 on a full ring counts as no change.
    if (engine::clamp01(health) != _healthBar->FillAmount())
        _healthBar->Fill(UIO_FilledSprite::FillType::Radial360, health, true);
}

void HealthRing::remove() {
    // A later show() can change the fill but does not make the ring visible again.
    show(0.f);
    _healthBar->object().setActive(false);
}
