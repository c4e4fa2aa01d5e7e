#pragma once
#include <memory>

#include "hud/cards/selectable_element.hpp"

class GE_BaseActiveAbility;
class GE_BaseUnit;
class UIO_FilledSprite;

/// The round button of an ability. A dial fills while it cools off, it blinks when it is ready again, and it turns
/// into a cancel button while it is armed. It goes when its hero dies.
class UIO_ActiveAbilityCard final : public UIO_BaseSelectableHUDElement {
public:
    static constexpr float diameter = 62.f;
    static constexpr float iconScale = 0.75f;

    void update() override;
    float w() const override { return diameter; }
    float h() const override { return diameter; }
    engine::BoxCollider* addCustomBoxCollider() override;

    /// Builds the disc and the dial.
    void setFrame();
    /// Exactly 1 when the ability is ready.
    float timerP() const;

    Ref<GE_BaseUnit> cardOwner;
    std::shared_ptr<GE_BaseActiveAbility> ability;
    Ref<QVBaseObject> effectIcon;
    Ref<QVBaseObject> cancelIcon;

private:
    void showCooldown();
    void showArmed(bool armed);
    void blink();

    bool _coolingDown = true;
    /// Whether the sound for being ready is still due.
    bool _prepNotificationSound = false;
    Ref<UIO_FilledSprite> _frameOverlay;
    /// Seconds left of the blink.
    float _scalePulseTimer = 0.f;
};
