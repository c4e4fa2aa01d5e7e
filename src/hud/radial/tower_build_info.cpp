/*
 * Fills a tower's info panel with its name, its description and a pie of its weapon's damage. The
 * panel creates the three parts afresh, hangs each on the socket meant for it, and hands the
 * tower's weapon to the pie. The pie turns its slices into place when it is initialised; after
 * that it only recolours them and switches them on or off.
 */
#include "hud/radial/tower_build_info.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "framework/mesh_util.hpp"
#include "menu/layout.hpp"
#include "units/towers/tower.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;

ENGINE_COMPONENT(UIO_WPNDMGPie);
ENGINE_COMPONENT(UIO_TowerBuildInfo);

namespace {

constexpr float sliceCount = 20.f;

template <class Object>
Object& mount(Object* part, SceneObject* socket) {
    part->object().setParent(socket);
    part->LPZ();
    return *part;
}

}  // namespace

void UIO_WPNDMGPie::describe(engine::Fields<UIO_WPNDMGPie>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("dmgPieSlices", &UIO_WPNDMGPie::dmgPieSlices);
}

void UIO_WPNDMGPie::init() {
    QVBaseObject::init();
    float angle = 0.f;
    for (const Ref<engine::MeshRenderer>& slice : dmgPieSlices) {
        // The step is 360 / 20 = 18 degrees, so slice 5 stands at 90. The slices close the circle
        // only if the list holds as many as sliceCount.
        slice->object().setLocalEulerAngles({0.f, 0.f, angle});
        angle += 360.f / sliceCount;
    }
}

// A null weapon changes nothing: the slices keep the colours and visibility they had.
void UIO_WPNDMGPie::setDMGDisplayFromWeapon(const GE_BaseWeapon* wpn) {
    if (!wpn) return;
    const float total = wpn->damage(dmgType::physical) + wpn->damage(dmgType::energy) + wpn->damage(dmgType::fire);
    const auto slicesFor = [total](float damage) {
        return damage > 0.f ? engine::roundToInt(damage / total * sliceCount) : 0;
    };
    // Each bound runs on from the one before. Damage of 30 physical, 10 energy and no fire totals
    // 40 and gives 15, 20 and 20. A kind with no damage skips the division, so a total of zero is
    // never divided by.
    const int lastPhysical = slicesFor(wpn->damage(dmgType::physical));
    const int lastEnergy = lastPhysical + slicesFor(wpn->damage(dmgType::energy));
    const int lastFire = lastEnergy + slicesFor(wpn->damage(dmgType::fire));

    const BRAXOAssets& assets = *BRAXOAssets::instance;
    for (int index = 0; index < std::ssize(dmgPieSlices); ++index) {
        engine::MeshRenderer* slice = dmgPieSlices[index];
        slice->setEnabled(true);
        // Without the first test, slice 0 would take the physical colour even for a weapon that
        // does no physical damage.
        if (lastPhysical > 0 && index <= lastPhysical)
            QVMeshUtil::setMeshColor(slice, assets.color_phys);
        else if (index <= lastFire)
            QVMeshUtil::setMeshColor(slice, index <= lastEnergy ? assets.color_en : assets.color_fire);
    }
}

void UIO_WPNDMGPie::hide() {
    for (const Ref<engine::MeshRenderer>& slice : dmgPieSlices) slice->setEnabled(false);
}

void UIO_TowerBuildInfo::describe(engine::Fields<UIO_TowerBuildInfo>& fields) {
    fields.inherit<QVBaseObject>();
    fields.required("nameParent", &UIO_TowerBuildInfo::nameParent);
    fields.required("descriptionParent", &UIO_TowerBuildInfo::descriptionParent);
    fields.required("dmgPieParent", &UIO_TowerBuildInfo::dmgPieParent);
}

void UIO_TowerBuildInfo::settowerInfo(const GE_BaseTower& inTower) {
    QVCoreSystem& system = *_parentSystem;
    mount(system.createCustomObject<QVSpriteString>("tower name"), nameParent).setString(inTower.buildName, heading());
    mount(system.createCustomObject<QVSpriteString>("tower desc."), descriptionParent)
        .setString(inTower.buildDescription, wrapped(heading(), 200.f));
    mount(system.createTypedObjectFromPrefab<UIO_WPNDMGPie>(BRAXOAssets::instance->ui_wpndmgPie), dmgPieParent)
        .setDMGDisplayFromWeapon(inTower.getWPN());
}
