#pragma once
#include <optional>

#include "engine/core/random.hpp"
#include "framework/vocabulary.hpp"

/// Shows and hides the overlay of fast forward.
class OverlayManager final : public engine::Component {
public:
    static inline Ref<OverlayManager> instance;

    static void describe(engine::Fields<OverlayManager>& fields);
    void awake() override { instance = this; }
    /// Hiding it also undoes the flicker of the map's light.
    void ToggleFastForward(bool state);
    /// While fast forward is on: the lower edge of its sign at the top centre, in interface units, whether its
    /// arrows are lit or not.
    std::optional<float> signBottom() const;

private:
    Ref<SceneObject> ffOverlay;
};

/// Blinks its arrows and flickers the map's light, on real time.
class FFOverlay final : public engine::Component {
public:
    static void describe(engine::Fields<FFOverlay>& fields);
    void onEnable() override;
    void update() override;

private:
    Ref<engine::Light> mapLight;
    float lightIntensity = 0.55f;
    Ref<SceneObject> arrows;
    float arrowFlickerGap = 0.5f;
    float lightFlickerGap = 0.3f;
    // When the next toggles are due.
    double arrowTime = 0;
    double lightTime = 0;
    bool arrowsActive = false;
    bool lightMax = true;
};

/// A line that carries its parent up the screen while it jitters and flickers, by frames and not by time.
class Scanline final : public engine::Component {
public:
    static void describe(engine::Fields<Scanline>& fields);
    void onEnable() override;
    void update() override;

private:
    void climb();
    void jitter();

    float offset = 12.f;
    float moveSpeed = 5.f;
    float topThreshold = 800.f;
    float bottomThreshold = -1050.f;
    bool positive = false;
    /// Its own, so that decoration never changes the course of a battle.
    engine::Random _flicker;
};

/// Runs the dissolve of its object's material once, from the start.
class DissolveOnSceneLoad final : public engine::Component {
public:
    static void describe(engine::Fields<DissolveOnSceneLoad>& fields);
    void start() override { dissolve = true; }
    void update() override;

private:
    float dissolveSpeed = 0.1f;
    float sliceAmount = 0.f;
    bool dissolve = false;
};

/// Turns another object by a fixed number of degrees a frame.
class MB_Spin final : public engine::Component {
public:
    static void describe(engine::Fields<MB_Spin>& fields);
    void update() override;

private:
    Ref<SceneObject> spinObj;
    Vec3 spinVec{0.f};
};

/// Turns a waiting spinner clockwise, on game time.
class CmpUiFxSpin final : public engine::Component {
public:
    void update() override;
};

/// Remembers what an object looked like before its texture went into an atlas.
class CmpEditorTexturePacked final : public engine::Component {
public:
    static void describe(engine::Fields<CmpEditorTexturePacked>& fields);

    engine::MaterialPtr orgMaterial;
    engine::MeshPtr orgMesh;
};
