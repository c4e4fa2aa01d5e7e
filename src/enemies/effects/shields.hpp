#pragma once
#include "framework/base_object.hpp"

/// A faint bubble that flares up when it is hit.
class GE_FX_BasicShield final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_BasicShield>& fields);
    void init() override;
    void update() override;

    void flashShield(float /*dmg*/) { _opacity = 1.f; }

private:
    static constexpr float restingOpacity = 0.25f;

    void showOpacity();

    Ref<engine::MeshRenderer> mf;
    Color _color = engine::colors::white;
    float _opacity = restingOpacity;
};

/// A dark shell on which sparks come and go, the more the harder it is hit.
class GE_FX_FluxReverser final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_FluxReverser>& fields);
    void init() override;
    void update() override;

    void flashShield(float dmg);

    Color ShieldColor = engine::colors::white;

private:
    void lightRandomVertex(Color color);

    Ref<engine::MeshRenderer> mf;
};
