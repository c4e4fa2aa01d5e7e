#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/geometry.hpp"
#include "framework/base_object.hpp"

class GE_BaseUnit;
namespace engine {
class Camera;
}
class QVSpriteString;

/// Stands where a unit or turret is about to arrive. After its delay it reveals the unit, or drops it from the sky.
class GE_DelayedDeployment final : public QVBaseObject {
public:
    /// The "custom" modes count their delay only once `initateDeployment` has been called.
    enum class ENUM_DelayMode {
        inactive,
        noInstall_normalReveal,
        noInstall_customReveal,
        hasInstall_delayedDeploy,
        towerInstall,
        hasInstall_customDeploy,
    };

    static void describe(engine::Fields<GE_DelayedDeployment>& fields);
    void update() override;

    void setMode(ENUM_DelayMode inMode, float inDelay);
    void initateDeployment();
    /// The label and the ground marker of a drop on its way; none before it is announced or after it lands.
    QVSpriteString* label() const { return _deploymentName.get(); }
    SceneObject* marker() const { return _marker.get(); }
    /// The ring the marker lays on the ground, flat, without the light that rises from it; none while it is not shown.
    std::optional<engine::Bounds> ringOnTheGround() const;
    /// The rings of every drop on its way, without a search of the scene: the notice of an unlock asks each frame.
    static std::vector<engine::Bounds> ringsOnTheGround();

    ENUM_DelayMode delayMode = ENUM_DelayMode::inactive;
    Ref<GE_BaseUnit> unit;
    /// The tag by which a mission starts it.
    std::string deploymentID;
    /// Where a hero is put down.
    Vec3 deployPosition{0.f};

    std::string towerInstallationName;
    int installationLevel = 1;
    bool isTowerUpgrade = false;
    bool isTransform = false;
    std::string transformID;

    Ref<SceneObject> fallingFX;
    std::string deployMSG;
    std::string landingSound;
    float shakeVel = 100.f;
    float motionLineOffsetWidth = 100.f;
    float dropBlurScale = 1.f;
    float markerScale = 4.5f;
    /// Where the label lies on the ground, from the deployment.
    Vec3 labelPosition{0.f, 10.f, 0.f};

private:
    void announceDrop();
    bool delayHasRun();
    void revealWhenDue();
    void dropWhenDue(void (GE_DelayedDeployment::*land)());
    void doFallingFx();
    void TriggerSmokeFx(Vec3 pos);
    void FlashText();
    engine::Bounds fitLabel(const engine::Camera& camera);
    void keepLabelInSight();
    void landTurret();
    void landUnit();

    float _delayTime = 0.f;
    bool _isDeploying = false;
    bool _textFlash = false;
    Ref<QVSpriteString> _deploymentName;
    /// Under the label.
    Ref<QVBaseObject> _labelPlate, _labelFrame;
    /// The marker that rings the place of the drop on the ground while it is on its way.
    Ref<SceneObject> _marker;
};
