#pragma once
#include <memory>

#include "hud/cards/health_ring.hpp"
#include "hud/cards/selectable_element.hpp"

class GE_BaseActiveAbility;
class GE_DovaVoduHQ;

/// The ring round the HQ's logo.
class UIO_HQHealthBar final : public UIO_BaseSelectableHUDElement {
public:
    void init() override;
    void update() override;

    /// Keeps the ring full, as an ornament.
    bool displayOnly = false;

private:
    Ref<GE_DovaVoduHQ> hq;
    HealthRing _ring;
};

/// The button of an ability that belongs to the HQ.
class UIO_HQInventoryCard final : public UIO_BaseSelectableHUDElement {
public:
    void update() override;
    void destruct() override;

    std::shared_ptr<GE_BaseActiveAbility> ability;
    /// The icons are not children: the card moves them along.
    Ref<QVBaseObject> effectIcon;
    Ref<QVBaseObject> cancelIcon;
};

class UIO_HQButton final : public UIO_BaseSelectableHUDElement {};
