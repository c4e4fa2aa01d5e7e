#pragma once
#include "enemies/enemy.hpp"

/// Every six seconds it stops, draws in its eyes and spits them at its target as grenades.
class GE_FlyingSkull final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_FlyingSkull>& fields);
    void update() override;

private:
    void regainSpeed();
    /// False while it is still preparing.
    bool prepareLaunch(const GE_BaseUnit& target);
    void launchEyes(GE_BaseUnit& target);

    Ref<SceneObject> eye_l, eye_r;
    /// Tilts toward the target, which the skull as a whole cannot.
    Ref<SceneObject> offset;
    const engine::Template* projectilePrefab = nullptr;

    float _eyeLaunchTimer = 0.f;
    bool _launching = false;
    float _eyeLaunchSubTimer = 0.f;
    float _returnToPathTimer = 0.f;
};
