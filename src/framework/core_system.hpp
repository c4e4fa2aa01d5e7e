#pragma once
#include <concepts>

#include "engine/core/ordered_map.hpp"
#include "framework/base_object.hpp"

class QVFontCharacterSprite;

namespace engine {
struct Touch;
}

/// The root of one part of the scene, the battle or the menus. It makes that part's objects, keeps its sub-systems
/// and screens, and hands them the player's touches. Positions are screen pixels from the bottom left.
class QVCoreSystem : public engine::Component {
public:
    virtual void init();
    void update() override {}

    // Each factory gives the new object this system's layer, parents it here and calls its `init`.
    /// An unknown sprite gives an object without a quad.
    QVBaseObject* createSpriteNamed(std::string_view spriteName);
    template <std::derived_from<QVBaseObject> T>
    T* createCustomSprite(std::string_view spriteName);
    template <std::derived_from<QVBaseObject> T = QVBaseObject>
    T* createCustomObject(std::string_view objectName);
    /// None, with an error, when the template is missing or lacks the component.
    QVBaseObject* createObjectFromPrefab(const engine::Template* prefab);
    template <std::derived_from<QVBaseObject> T>
    T* createTypedObjectFromPrefab(const engine::Template* prefab);
    QVBaseObject* createDynamicMesh(std::string_view meshName, engine::MaterialPtr material, int mode = 0,
                                    std::string_view className = {});
    /// None when the font lacks the character.
    QVFontCharacterSprite* createFontCharacterFromKeycode(char32_t keyCode, std::string_view font);

    /// The class must be enrolled with `ENGINE_COMPONENT`. An empty key stands for the class name.
    QVSubSystem* addSubSystem(std::string_view className, std::string_view key = {});
    template <class T>
    T* addUIScreen(std::string_view key);
    /// An empty `customInputVal` leaves the screen the one it was last given.
    virtual void openUIScreen(std::string_view key, std::string_view customInputVal = {});
    virtual void trackUIScreen(std::string_view /*key*/) {}
    QVUIScreenBase* getCurrentScreen() const;

    /// Ends every active object below this system.
    void destructObjects();

    /// Turns this frame's touches into the events below. True when one of them was consumed.
    bool handleUserInput();
    virtual bool handleDown(int touchID, Vec3 position);
    virtual bool handleUp(int touchID, Vec3 position);
    virtual bool handleHover(int touchID, Vec3 position);
    virtual bool handleMoved(Vec3 moveVector, Vec3 position);
    virtual bool handlePinchClose(float /*magnitude*/, float /*ratio*/, Vec3 /*centroid*/) { return false; }
    virtual bool handlePinchOpen(float /*magnitude*/, float /*ratio*/, Vec3 /*centroid*/) { return false; }
    virtual bool handleMouseWheel(float delta, Vec3 mousePosition);
    bool currentInterectionIsDrag() const { return _currentInterectionIsDrag; }

    Ref<engine::Camera> currentCam;

protected:
    engine::OrderedMap<std::string, Ref<QVUIScreenBase>> _uiScreens;
    engine::OrderedMap<std::string, Ref<QVSubSystem>> _subSystems;
    Ref<QVUIScreenBase> _currentScreen;
    /// This finger's moves never start a pinch.
    int _activePanFingerID = 0;
    bool _currentInterectionIsDrag = false;
    float _dragThreshhold = 10.f;
    float _dragAmount = 0.f;

private:
    static SceneObject& createNamed(std::string_view prefix, std::string_view objectName);
    static SceneObject* copyAtOrigin(const engine::Template* prefab);
    static void discardUnusableCopy(SceneObject* copy, std::string_view reason);
    void enrol(QVBaseObject& created);
    void enrolSprite(QVBaseObject& created, std::string_view spriteName);
    void enrolCopy(QVBaseObject& created);
    bool acceptsScreenKey(std::string_view key) const;
    void registerScreen(QVUIScreenBase& screen, std::string_view key);

    bool dispatch(const engine::Touch& touch);
    bool dispatchPinch(const engine::Touch& first, const engine::Touch& second);
    bool route(bool (QVSubSystem::*hook)(int, Vec3), int touchID, Vec3 position);
};

template <std::derived_from<QVBaseObject> T>
T* QVCoreSystem::createCustomSprite(std::string_view spriteName) {
    T& created = createNamed("customSprite_", spriteName).add<T>();
    enrolSprite(created, spriteName);
    return &created;
}

template <std::derived_from<QVBaseObject> T>
T* QVCoreSystem::createCustomObject(std::string_view objectName) {
    T& created = createNamed("customObj_", objectName).add<T>();
    enrol(created);
    return &created;
}

template <std::derived_from<QVBaseObject> T>
T* QVCoreSystem::createTypedObjectFromPrefab(const engine::Template* prefab) {
    SceneObject* copy = copyAtOrigin(prefab);
    T* created = copy ? copy->get<T>() : nullptr;
    if (created) {
        enrolCopy(*created);
    } else {
        discardUnusableCopy(copy, "could not get specified component on new instance");
    }
    return created;
}

template <class T>
T* QVCoreSystem::addUIScreen(std::string_view key) {
    if (!acceptsScreenKey(key)) return nullptr;
    T& screen = createNamed("UI SCREEN ", key).add<T>();
    registerScreen(screen, key);
    return &screen;
}
