#pragma once
#include "hud/cards/health_ring.hpp"
#include "hud/cards/selectable_element.hpp"

class GE_BaseHero;
class UIO_ActiveAbilityCard;

/// A hero's portrait in its health ring, at the foot of a frame that holds the ability cards and flashes at a hit.
class UIO_HeroCard final : public UIO_BaseSelectableHUDElement {
public:
    static void describe(engine::Fields<UIO_HeroCard>& fields);
    void init() override;
    void update() override;
    float h() const override;
    float baseH() const override { return h(); }
    /// The side frame shows the selection instead.
    void setColor(Color) override {}

    /// Builds the side frame, once the portrait is in place.
    void setFrame();
    void warningFlash();
    void shieldFlash();
    void setDead();

    Ref<GE_BaseHero> heroUnit;
    /// A red glow over the portrait, which the hero shows and fades.
    Ref<SceneObject> dmgWarning;
    Ref<SceneObject> portraitGraphicContainer;
    Ref<QVBaseObject> heroPortraitsprite;
    Ref<UIO_ActiveAbilityCard> abilityCardA;
    Ref<UIO_ActiveAbilityCard> abilityCardB;

private:
    void showFallen();
    void flashFrame(Color color);

    HealthRing _ring;
    Ref<QVBaseObject> _sideFrame;
    Color _frameColorTarget;
    Color _frameColorCurrent;
    /// 1 right after a hit, falling to 0.
    float _healthWarningTimer = 0.f;
};
