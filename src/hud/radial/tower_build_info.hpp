#pragma once
#include <vector>

#include "framework/base_object.hpp"

class GE_BaseTower;
class GE_BaseWeapon;

/// A pie of equal slices, coloured by the shares of a weapon's three kinds of damage.
class UIO_WPNDMGPie final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_WPNDMGPie>& fields);
    void init() override;

    void setDMGDisplayFromWeapon(const GE_BaseWeapon* wpn);
    void hide();

private:
    std::vector<Ref<engine::MeshRenderer>> dmgPieSlices;
};

/// A tower's name and description, with the pie of its damage.
class UIO_TowerBuildInfo final : public QVBaseObject {
public:
    static void describe(engine::Fields<UIO_TowerBuildInfo>& fields);

    void settowerInfo(const GE_BaseTower& inTower);

private:
    Ref<SceneObject> nameParent;
    Ref<SceneObject> descriptionParent;
    Ref<SceneObject> dmgPieParent;
};
