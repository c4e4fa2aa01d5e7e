#pragma once
#include <array>

#include "enemies/enemy.hpp"

// Ground enemies that fight like any other and differ in how they move their models.

class GE_GenericHorrorUnit final : public GE_BaseEnemy {};
class GE_GhostTrain final : public GE_BaseEnemy {};

class GE_MobilityButcher final : public GE_BaseEnemy {
public:
    void init() override;
};

/// The turns `fromEuler(rest + reach * s)` of a part that swings, for swings s from -1 to 1. Such parts only show, so
/// the turns are worked out once for evenly spaced swings and blended between those.
class SwingTurns {
public:
    SwingTurns() = default;
    SwingTurns(Vec3 rest, Vec3 reach);
    /// A little short of unit length between the worked-out swings.
    Quat at(float swing) const;

private:
    /// A part turns by a few degrees at most between neighbours, so that the blend strays by less than a tenth of a
    /// degree.
    static constexpr int spans = 32;
    std::array<Quat, spans + 1> _turns{};
};

/// One arm, rippling from its root outward.
class GE_ShanktopusArm final : public engine::Component {
public:
    static void describe(engine::Fields<GE_ShanktopusArm>& fields);
    void start() override;
    void update() override;

private:
    std::vector<Ref<SceneObject>> tParts;
    /// By how much each part leads the next, in radians.
    std::vector<float> sinOffsets;
    /// Cosine and sine of each part's lag behind the root, the sum of the offsets before it.
    std::vector<Vec2> _lags;
    float _armSin = 0.f;
    /// The turns in the world of its parts: they lean back from where the arm started and swing about all three axes.
    SwingTurns _ripple;
};

/// Its arms move by themselves.
class GE_Shanktopus final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_Shanktopus>& fields);

    Ref<GE_ShanktopusArm> leftArm1, leftArm2, rightArm1, rightArm2;
};

/// Shoots at each near target in turn.
class GE_GhostBot final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_GhostBot>& fields);
    void update() override;
    void attackTarget(GE_BaseUnit* target) override;

private:
    Ref<SceneObject> headSpin;
};

class GE_KaiserCrab final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_KaiserCrab>& fields);
    void init() override;
    void update() override;

private:
    Ref<SceneObject> clawL, clawR, legQuad, legmiddle, body;
    float _rot = 0.f;
};

/// Its legs never stop, even when it does.
class GE_Wartoise : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_Wartoise>& fields);
    void init() override;
    void update() override;

private:
    Ref<engine::Animator> anim;
    float animSpeed = 0.58f;
};

/// Its weapon flashes with its body.
class GE_HeadTenant final : public GE_Wartoise {
public:
    void init() override;
};

/// Every point of its skin breathes on a sine of its own.
class GE_Blob final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_Blob>& fields);
    void init() override;
    void update() override;

private:
    Ref<engine::MeshRenderer> mf;
    bool isElder = false;
    float blobbySinFrequency = 0.005f;
    /// In per cent of the modelled size.
    float blobbySinAmp = 1.f;

    std::vector<Vec3> vertices_original;
    /// Cosine and sine of each vertex's starting phase, so that a frame needs only one angle.
    std::vector<Vec2> blobbySin;
    float _phase = 0.f;
};

class GE_Carrot final : public GE_BaseEnemy {
public:
    static void describe(engine::Fields<GE_Carrot>& fields);
    void update() override;

private:
    Ref<SceneObject> carrotPivot;
    float _bobSin = 0.f;
};
