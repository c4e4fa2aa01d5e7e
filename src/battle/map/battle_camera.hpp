#pragma once
#include <optional>

#include "framework/vocabulary.hpp"

class QVBaseObject;

/// The rectangle within which the camera's target stays, so that the view never leaves the map.
struct CameraLimits {
    float xLimitZoomedOut = 410.f;
    float xLimitZoomedIn = 810.f;
    float zTopLimitZoomedOut = -750.f;
    float zTopLimitZoomedIn = -750.f;
    /// How much lower the top limit lies at half zoom.
    float zTopLimitMidFactor = 0.f;
    float zBottomLimitZoomedOut = -1400.f;
    float zBottomLimitZoomedIn = -1920.f;
    /// The distance from the middle at which the sideways turn is full.
    float xLimitForCamRotateY = 1024.f;
    /// How far above and behind its target the camera stands when zoomed out.
    float mapZoomLevel = 3000.f;
};

/// Moves the camera over the battlefield: pan, zoom, following a unit, and shake.
class BattleCamera {
public:
    void attach(engine::Camera& camera, engine::Camera& overlay);
    /// Forgets the last level's pan and looks at `groundPoint`, or from the default corner without one.
    void startLevel(const CameraLimits& limits, float zoom, std::optional<Vec3> groundPoint);
    /// With `easeOverride` the camera jumps to its goal.
    void update(bool easeOverride);
    /// Keys move the target; it takes effect with the next update.
    void steerByKeyboard();

    std::optional<Vec3> groundUnder(Vec2 screenPoint) const;

    /// 0 is far, 1 is near.
    float zoom() const { return _cameraZoomLevel; }
    void setZoom(float zoom) { _cameraZoomLevel = engine::clamp01(zoom); }
    void capZoom(float nearest);
    /// Changes the zoom so that the ground under `centroid` stays there.
    void zoomAround(Vec2 centroid, float change);

    void beginPan(Vec2 screenPoint);
    void continuePan(Vec2 screenPoint) { _lastInputPosition = screenPoint; }
    void endPan() { _panMap = false; }
    /// The distance dragged since the level began.
    float panTotal() const { return _panDiffTotalX + _panDiffTotalZ; }

    /// Brings the object toward the middle of the screen for at most `seconds`, until it is within `centredShare` of
    /// the way to the edge.
    void focusOn(QVBaseObject* object, float seconds, float centredShare = 0.75f);
    /// Aims the camera so that what it now shows at `from` (screen pixels) comes to rest at `to`, as far as the limits
    /// let it go. Returns whether they let it go all the way.
    bool bringAcross(Vec2 from, Vec2 to);
    bool panning() const { return _panMap; }
    void shake(float amplitude) { _camShakeAmp = amplitude; }
    /// Nothing moves the camera: no finger pans it, no focus pulls it, and it has come up to its target and zoom.
    bool atRest() const;

    const CameraLimits& limits() const { return _limits; }
    /// Where the camera stands without its shake.
    Vec3 restingPosition() const { return _currentCamPosition; }
    Vec3 target() const { return _targetCamPosition; }
    void setTarget(Vec3 target) { _targetCamPosition = target; }

private:
    Vec3 groundOrZero(Vec2 screenPoint) const { return groundUnder(screenPoint).value_or(Vec3(0.f)); }
    void pan();
    void followFocus();
    float remainingFocus(float seconds, float offCentre) const;
    void confineTarget();
    void advanceShake();
    void place();
    void setOptics();
    void correctForZoomCentroid(float ease);
    void mirrorOverlay();

    Ref<engine::Camera> _camera;
    Ref<engine::Camera> _overlay;
    CameraLimits _limits;
    Vec3 _targetCamPosition{0.f};
    Vec3 _currentCamPosition{0.f};
    /// How far the eased position still had to go after the last update.
    float _goalDistance = 0.f;
    float _cameraZoomLevel = 0.f;

    bool _panMap = false;
    Vec2 _lastInputPosition{0.f};
    Vec3 _panFrom{0.f};
    float _panDiffTotalX = 0.f;
    float _panDiffTotalZ = 0.f;

    Ref<QVBaseObject> _focusObj;
    float _focusValX = 0.f;
    float _focusValY = 0.f;
    float _focusAdjustmentP = 1.f;
    bool _checkScreenDiffForInitialTargettingIgnore = false;

    Vec2 _screenCentroid{0.f};
    Vec3 _worldZoomCentroid{0.f};
    bool _applyCorrectionForZoomCentroid = false;

    float _camShake = 0.f;
    float _camShakeSin = 0.f;
    float _camShakeAmp = 0.f;
};
