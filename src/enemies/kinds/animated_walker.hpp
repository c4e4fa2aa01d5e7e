#pragma once
#include "enemies/enemy.hpp"

/// An enemy whose pace follows its walk animation. It keeps its aim on its target while it walks.
class AnimatedWalker : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<AnimatedWalker>& fields);
    void init() override;
    void conformAimToTurn() override;

protected:
    /// From a third of its speed up to all of it as the walk fades in. Gives the playback speed that goes with it.
    float paceWalk();
    bool isInState(std::uint32_t state) const;

    Ref<engine::Animator> anim;
    std::uint32_t moveHash = 0;

private:
    float moveAnimSpeed = 1.f;
    bool useAltMove = false;
    std::string moveAltName;
    std::uint32_t moveAltHash = 0;
};
