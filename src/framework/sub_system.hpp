#pragma once
#include "framework/core_system.hpp"

/// A part of a root system that owns the objects it makes and hears the player's touches.
/// An input hook returns true when it has consumed the event.
class QVSubSystem : public engine::Component {
public:
    virtual void init(QVCoreSystem* parentSystem) { _parentSystem = parentSystem; }
    virtual void reset() {}
    void update() override {}

    // The root system's factories. The object's `init` has run by the time it is adopted.
    QVBaseObject* createSpriteNamed(std::string_view spriteName);
    template <class T>
    T* createCustomSprite(std::string_view spriteName) {
        return placed(_parentSystem->createCustomSprite<T>(spriteName));
    }
    template <class T = QVBaseObject>
    T* createCustomObject(std::string_view objectName) {
        return placed(_parentSystem->createCustomObject<T>(objectName));
    }
    QVBaseObject* createObjectFromPrefab(const engine::Template* prefab);
    template <class T>
    T* createTypedObjectFromPrefab(const engine::Template* prefab) {
        T* created = _parentSystem->createTypedObjectFromPrefab<T>(prefab);
        if (created) claim(*created);
        return created;
    }
    QVBaseObject* createDynamicMesh(std::string_view meshName, engine::MaterialPtr material, int mode = 0,
                                    std::string_view className = {});
    void adoptObject(QVBaseObject* adopted);

    virtual bool handleDown(int /*touchID*/, Vec3 /*position*/) { return false; }
    virtual bool handleMoved(Vec3 /*moveVector*/, Vec3 /*position*/) { return false; }
    virtual bool handleUp(int /*touchID*/, Vec3 /*position*/) { return false; }
    virtual bool handleHover(int /*touchID*/, Vec3 /*position*/) { return false; }
    virtual bool handleHold(int /*touchID*/, Vec3 /*position*/) { return false; }
    virtual bool handlePinchClose(float /*magnitude*/, float /*ratio*/, Vec3 /*centroid*/) { return false; }
    virtual bool handlePinchOpen(float /*magnitude*/, float /*ratio*/, Vec3 /*centroid*/) { return false; }
    virtual bool handleMouseWheel(float /*delta*/, Vec3 /*mousePosition*/) { return false; }

    const Ref<QVCoreSystem>& parentSystem() const { return _parentSystem; }

protected:
    /// Takes ownership of a new object and leaves it where it is.
    virtual void claim(QVBaseObject& created) { adoptObject(&created); }
    /// Gives a claimed object its first position; typed template copies keep their own.
    virtual void place(QVBaseObject& /*created*/) {}

    Ref<QVCoreSystem> _parentSystem;

private:
    template <class T>
    T* placed(T* created) {
        if (!created) return nullptr;
        claim(*created);
        place(*created);
        return created;
    }
};
