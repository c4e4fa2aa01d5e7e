#pragma once
#include "enemies/kinds/animated_walker.hpp"

class GE_DynamicForce_ConstantField;

/// Lets go of its round half a second into its throwing animation, and then needs time to recover.
class GE_Thrower : public AnimatedWalker {
public:
    static void describe(engine::Fields<GE_Thrower>& fields);
    void update() override;
    void setMovementDisplay() override;
    void setIdleDisplay() override;
    void setAttackDisplay(bool rewind) override;

private:
    void setPose(bool moving, bool attacking, float playbackSpeed);

    float launchDelay = 0.5f;
    float postThrowAnimationRecoverDuration = 3.f;
    /// Starts armed, so the first throw comes without its animation.
    bool _launchedArmed = true;
    float _launchTimer = 0.f;
    bool _recovering = false;
    float _recoverTimer = 0.f;
};

/// A thrower that now and then hides the enemies round it under a cloaking field.
class GE_Cultist final : public GE_Thrower {
public:
    void update() override;

private:
    /// None once it has ended, even if the pool has since handed it to someone else.
    GE_DynamicForce_ConstantField* ownField() const;
    void raiseField();

    float _invisibilityTimer = 0.f;
    Ref<GE_DynamicForce_ConstantField> _cloakingField;
    int _cloakingFieldUse = 0;
};

/// Fires only when it is well aimed and three quarters through its aiming animation.
class GE_Crabtaur final : public AnimatedWalker {
public:
    void init() override;
    void update() override;
    bool canAttack() override;
    void attackTarget(GE_BaseUnit* target) override;
    void setMovementDisplay() override;
    void setIdleDisplay() override;
    void setAttackDisplay(bool rewind) override;

private:
    void takeAim();
    void lowerWeapon(bool moving, float playbackSpeed);

    float _recoverTimer = 0.f;
};
