#pragma once
#include "enemies/kinds/animated_walker.hpp"

/// Runs straight at the HQ from the end of its path and blows itself up there. That pays like any other kill.
class GE_Exploder : public AnimatedWalker {
public:
    static void describe(engine::Fields<GE_Exploder>& fields);
    void update() override;
    void setMovementDisplay() override;
    void doFeralBehaviour() override;

    float explosionDMG = 100.f;
};

/// Ambles until it is first hit, and then runs.
class GE_ChairBot final : public GE_Exploder {
public:
    void setMovementDisplay() override {}
    void dealDamage(float dmg, dmgType dType, GE_BaseUnit* source) override;

private:
    bool walking = true;
};

/// Drains every hero near it, and heals on what it takes.
class GE_SentientEntrails final : public GE_Exploder {
public:
    static void describe(engine::Fields<GE_SentientEntrails>& fields);
    void init() override;
    void update() override;

private:
    void drain(GE_BaseUnit& hero);

    float sapRange = 370.f;
    Ref<SceneObject> body;
    /// The body's spin, in fifths of a degree a frame.
    Vec3 _rr{0.f};
};
