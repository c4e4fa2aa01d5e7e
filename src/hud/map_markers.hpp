#pragma once
#include <string_view>

#include "framework/base_object.hpp"

/// A spinning ring on the ground with a beam up to a label.
class UIO_GroundTipMarker final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_GroundTipMarker>& fields);
    void update() override;

    Ref<SceneObject> groundRadial;
    Ref<SceneObject> vertical;
};

/// A box for a label that floats over the battlefield.
class UIO_HUDMapMarker final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_HUDMapMarker>& fields);
    void update() override;
    float w() const override { return _boxSprite ? _boxSprite->w() : QVBaseObject::w(); }
    float h() const override { return _boxSprite ? _boxSprite->h() : QVBaseObject::h(); }

    void setBoxSprite(std::string_view inSprite);
    /// The marker removes itself after that many game seconds.
    void setTimer(float inTimer);
    void setGroundMarker(Vec3 inPosition);

private:
    void keepBoxInView();
    void stepAsideForTheMenu();
    void showBox(bool shown);
    void fitBeam();

    Ref<SceneObject> mainBox;
    float _markerTimer = 0.f;
    bool _autoExpire = false;
    Ref<UIO_GroundTipMarker> _groundMarker;
    Ref<QVBaseObject> _boxSprite;
    /// How far the box has come down its beam to stay in view.
    float _boxDrop = 0.f;
    /// The box and its label wait, hidden, for a radial menu that opened over them to close.
    bool _besideMenu = false;
};

/// The pulsing disc and column of light where something is about to drop in.
class UIO_IncomingDeploymentMarker final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_IncomingDeploymentMarker>& fields);
    void update() override;

private:
    Ref<engine::MeshRenderer> groundMF;
    Ref<engine::MeshRenderer> columnMF;
    float _flashTimer = 0.f;
};
