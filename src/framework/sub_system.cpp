/*
 * Passes creation requests to the root system and then takes the new object over as a child of
 * this one; when creation yields null, nothing is adopted and null is returned.
 */
#include "framework/sub_system.hpp"

#include "engine/core/log.hpp"

QVBaseObject* QVSubSystem::createSpriteNamed(std::string_view spriteName) {
    return placed(_parentSystem->createSpriteNamed(spriteName));
}

QVBaseObject* QVSubSystem::createObjectFromPrefab(const engine::Template* prefab) {
    return placed(_parentSystem->createObjectFromPrefab(prefab));
}

QVBaseObject* QVSubSystem::createDynamicMesh(std::string_view meshName, engine::MaterialPtr material, int mode,
                                             std::string_view className) {
    QVBaseObject* created = _parentSystem->createDynamicMesh(meshName, std::move(material), mode, className);
    // Adopted directly, so the claim and place hooks of a derived class do not run for meshes.
    if (created) adoptObject(created);
    return created;
}

void QVSubSystem::adoptObject(QVBaseObject* adopted) {
    if (!adopted) return engine::log::info("### ERROR: attempted to adopt null object");
    adopted->object().setParent(&object());
    adopted->setSubSystem(this);
}
