#pragma once
#include "framework/base_object.hpp"

/// The pooled dome or ball of an explosion: it swells, holds for half a second and fades in another half.
class GE_FX_ExplosionHemisphere final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_ExplosionHemisphere>& fields);
    void init() override;
    void refresh() override;
    void update() override;

    float maxScale = 2.5f;

private:
    void restart();

    Ref<engine::MeshRenderer> mf;
    float _timer = 0.f;
    float _fade = 0.f;
    float _uvSpeed = 0.f;
    /// What the effects manager gave it for this use. The dome fades and scrolls a copy.
    engine::MaterialPtr _givenMaterial;
};

/// The particles of an explosion.
class GE_FX_ExplosionParticle final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_ExplosionParticle>& fields);
    void start() override;

    /// Once it has been placed.
    void setExplosionScale(float scale);

    Ref<engine::ParticleSystem> flash, sparks, wave;

private:
    engine::Routine ieStartLife();

    /// Further particles, which are scaled as a whole.
    Ref<SceneObject> cloud;
    /// The mark on the ground below; an air burst leaves none.
    Ref<SceneObject> scorch;
};

/// Lets the three channels of its material's texture take turns.
class GE_FX_Explosion final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_Explosion>& fields);
    void update() override;

    float explosionTime = 1.f;
    float loopduration = 5.f;
};

/// A fireball that cools from white through fire, ember and smoke to black.
class GE_FX_FireBlob final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_FireBlob>& fields);
    void init() override;
    void update() override;

    void updateMesh();

private:
    Color tint() const;

    Ref<engine::MeshRenderer> mf;
    engine::MeshPtr _originalMesh;
    Color color_white, color_fire, color_ember, color_smoke, color_black;
    float heat = 1.f;
    /// Its present size, and the one it grows toward.
    float pScale = 0.25f;
    float rScale = 1.f;
    bool matSwitch = false;
};
