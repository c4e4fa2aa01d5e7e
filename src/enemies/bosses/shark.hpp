#pragma once
#include "enemies/enemy.hpp"

/// A boss that ignores the HQ: it circles the map through "node_00" to "node_12", attacking all it passes in turn.
class GE_SharkBoss final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_SharkBoss>& fields);
    void init() override;
    void update() override;
    void killUnit(GE_BaseUnit* killedBy) override;
    void attackTarget(GE_BaseUnit* target) override;
    void updateShadowPosition() override;
    void doFeralBehaviour() override;

    void setTargetPositionByIndex();

private:
    void bankIntoTurn();

    Ref<engine::Animator> anim;
    Ref<SceneObject> sharkBody;
    float _bobSin = 0.f;
    float _bank = 0.f;
    int _positionIndex = 0;
    /// The current node, toward which the movement goal creeps.
    Vec3 _proxyTargetPosition{0.f};
};
