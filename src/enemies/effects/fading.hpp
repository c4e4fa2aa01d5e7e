#pragma once
#include "framework/base_object.hpp"

/// A pooled beam that fades ever faster.
class GE_FX_EnergyDischargeLine final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_EnergyDischargeLine>& fields);
    void init() override;
    void refresh() override;
    void update() override;

    float fxLineFade = 1.f;
    float fxLineDeFadeAccel = 0.f;

private:
    Ref<engine::MeshRenderer> fxLineMF;
    Color _color = engine::colors::white;
};

/// Lasts for a set time, and may grow and fade on the way.
class GE_FX_GenericTimedAutoDestruct final : public QVBaseObject {
public:
    static void describe(engine::Fields<GE_FX_GenericTimedAutoDestruct>& fields);
    void init() override;
    void update() override;

    float lifespan = 2.f;
    /// Added to the scale in every frame.
    float scaleBy = 0.f;
    bool fadeAlphaInMeshColors = false;
    float fadeAlphaInMeshColorsStartingAtSecRemaining = 0.f;
    bool fadeColorInMeshColors = false;
    float fadeColorInMeshColorsStartingAtSecRemaining = 0.f;

private:
    Ref<engine::MeshRenderer> mf;
    Color _color = engine::colors::white;
};

/// A sprite that drifts to a halt and goes with its last frame.
class GE_FX_BlastWisp final : public QVBaseObject {
public:
    void update() override;

    Vec3 vel{0.f};
};

class GE_FX_EntrailPuff final : public QVBaseObject {};
