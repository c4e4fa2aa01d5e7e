/*
 * Makes the objects, sub-systems and screens that live under a root system, and switches between
 * its screens. The object factories first give an object its picture or size and then pass it to
 * enrol(), which links it to the root and runs its init() last. Screens are checked by
 * acceptsScreenKey(), stored inactive by registerScreen() and shown by openUIScreen(), which
 * closes the current one first. A factory that fails logs or returns null and leaves no half-made
 * object behind.
 */
#include "framework/core_system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/resources/fields.hpp"
#include "engine/resources/template.hpp"
#include "framework/bitmap_font.hpp"
#include "framework/screen_base.hpp"
#include "menu/transition.hpp"

namespace {

/// None, with the object destroyed, unless the name is that of an enrolled class derived from `Base`.
template <class Base>
Base* addComponentNamed(SceneObject& object, std::string_view className) {
    const engine::ComponentType* type = engine::ComponentType::find(className);
    // The component must be added before its base can be tested, so one of the wrong kind is
    // already on the object by then. Destroying the object removes both, and the caller must not
    // use it after a null result.
    Base* component = type ? dynamic_cast<Base*>(&type->addTo(object)) : nullptr;
    if (!component) object.destroy();
    return component;
}

// Null is allowed, as a screen need not have a camera. The camera's whole object is switched, with
// whatever else is on it.
void switchCamera(engine::Camera* camera, bool on) {
    if (camera) camera->object().setActive(on);
}

}  // namespace

void QVCoreSystem::init() {
    _uiScreens.clear();
    _subSystems.clear();
}

QVBaseObject* QVCoreSystem::createSpriteNamed(std::string_view spriteName) {
    auto& created = createNamed("gameSprite_", spriteName).add<QVBaseObject>();
    // If no sprite is found under the name, the object is still enrolled and returned, but has no
    // renderer.
    enrolSprite(created, spriteName);
    return &created;
}

QVBaseObject* QVCoreSystem::createObjectFromPrefab(const engine::Template* prefab) {
    SceneObject* copy = copyAtOrigin(prefab);
    // The template itself must carry a QVBaseObject; none is added here. A null template takes the
    // same failure path as a copy without one.
    QVBaseObject* created = copy ? copy->get<QVBaseObject>() : nullptr;
    if (created) {
        enrolCopy(*created);
    } else {
        discardUnusableCopy(copy, "could not cast requested type as QVBaseObject");
    }
    return created;
}

QVBaseObject* QVCoreSystem::createDynamicMesh(std::string_view meshName, engine::MaterialPtr material, int mode,
                                              std::string_view className) {
    auto* created = addComponentNamed<QVBaseObject>(createNamed("dynamicMesh_", meshName),
                                                    className.empty() ? "QVBaseObject" : className);
    if (!created) {
        engine::log::error(
            "QVCoreSystem > createDynamicMesh > creation failed - could not cast requested type as QVBaseObject ({})",
            className);
        return nullptr;
    }
    // The mesh is built before enrol(), so an init() that asks for getDynamicMeshObj() finds it.
    created->createDynamicMesh(std::move(material), mode);
    enrol(*created);
    return created;
}

QVFontCharacterSprite* QVCoreSystem::createFontCharacterFromKeycode(char32_t keyCode, std::string_view font) {
    // Looked up before any object is made, so a missing character leaves nothing to clean up.
    auto glyph = QVBitmapFontLoader::getSpriteForKeycode(keyCode, font);
    if (!glyph) return nullptr;
    auto& created = createNamed("fontCharacter_", engine::encodeUtf8(keyCode)).add<QVFontCharacterSprite>();
    created.createSpriteData(std::move(glyph));
    enrol(created);
    return &created;
}

SceneObject& QVCoreSystem::createNamed(std::string_view prefix, std::string_view objectName) {
    return SceneObject::create(std::string(prefix).append(objectName));
}

SceneObject* QVCoreSystem::copyAtOrigin(const engine::Template* prefab) {
    return prefab ? &prefab->instantiate(Vec3(0.f), Quat(1.f, 0.f, 0.f, 0.f)) : nullptr;
}

void QVCoreSystem::discardUnusableCopy(SceneObject* copy, std::string_view reason) {
    engine::log::error("QVCoreSystem > createObjectFromPrefab > creation failed - {} ({})", reason,
                       copy ? copy->name() : "no template");
    if (copy) copy->destroy();
}

// init() comes last because it may rely on the root link, the layer and the parent set above it.
void QVCoreSystem::enrol(QVBaseObject& created) {
    created.setParentSystem(this);
    created.object().setLayer(object().layer());
    created.object().setParent(&object());
    created.init();
}

void QVCoreSystem::enrolSprite(QVBaseObject& created, std::string_view spriteName) {
    // Set here although enrol() sets it again: createSpriteData() is virtual, and without this an
    // override would find no root system.
    created.setParentSystem(this);
    created.createSpriteData(QVAtlasLoader::getSpriteNamed(spriteName));
    enrol(created);
}

void QVCoreSystem::enrolCopy(QVBaseObject& created) {
    // Measured while the copy still stands alone, so the scale of the root cannot enter its size.
    // Without a renderer the copy keeps the size it came with, which is 1 unless its class or
    // template says otherwise.
    if (const auto* renderer = created.object().get<engine::MeshRenderer>()) {
        const Vec3 size = renderer->bounds().size();
        created.setW(size.x);
        created.setH(size.y);
    }
    enrol(created);
}

QVSubSystem* QVCoreSystem::addSubSystem(std::string_view className, std::string_view key) {
    auto* subSystem = addComponentNamed<QVSubSystem>(createNamed({}, className), className);
    if (!subSystem) {
        engine::log::error("QVCoreSystem > addSubSystem > failed - could not cast requested type as QVSubSystem ({})",
                           className);
        return nullptr;
    }
    subSystem->init(this);
    subSystem->object().setParent(&object());
    // An empty key means the class name. A key already in use is pointed at the new sub-system and
    // the earlier one is not destroyed here, unlike screens, whose taken keys are refused.
    _subSystems[std::string(key.empty() ? className : key)] = subSystem;
    return subSystem;
}

// registerScreen() does not test the key itself, so this has to be asked first.
bool QVCoreSystem::acceptsScreenKey(std::string_view key) const {
    const char* fault = key.empty() ? "empty" : _uiScreens.contains(key) ? "already taken" : nullptr;
    if (fault) engine::log::error("QVCoreSystem > addUIScreen > failed - dKey is {}", fault);
    return !fault;
}

void QVCoreSystem::registerScreen(QVUIScreenBase& screen, std::string_view key) {
    screen.init(this);
    screen.object().setParent(&object());
    screen.object().setPosition(object().position());
    screen.screenKey = key;
    _uiScreens.insert(screen.screenKey, &screen);
    // Screens wait inactive until openUIScreen() turns them on. Their init() has already run by
    // then, while the object was still active.
    screen.object().setActive(false);
}

void QVCoreSystem::openUIScreen(std::string_view key, std::string_view customInputVal) {
    // Copied, because a screen that asks for another while it opens may overwrite what the views look at.
    const std::string screenKey(key);
    const std::string context(customInputVal);

    // A screen that had slowed or stopped the game clock would otherwise pass that on to the next
    // one.
    engine::clock::setTimeScale(1.f);
    if (_currentScreen) {
        switchCamera(_currentScreen->screenCamera(), false);
        _currentScreen->closeScreen();
        _currentScreen->object().setActive(false);
    }
    switchCamera(currentCam, false);

    const Ref<QVUIScreenBase>* next = _uiScreens.find(screenKey);
    if (!next) return engine::log::error("_uiScreens doesn't contain key: {}", screenKey);
    // Set before openScreen(), so that if the screen asks for another while opening, the nested
    // call finds this one as current and closes it.
    _currentScreen = *next;
    _currentScreen->object().setActive(true);
    // Passed on before openScreen(), which can then read it. An empty value is not passed, so the
    // screen keeps what it had.
    if (!context.empty()) _currentScreen->setCustomInputVal(context);
    _currentScreen->openScreen();
    UI_Transition_Item::Trigger(&_currentScreen->object(), UI_Transition_Item::eTriggerType::intro);
    trackUIScreen(screenKey);
    // Comes after the old cameras are off and openScreen() has run, so the screen is set up before
    // its camera starts.
    switchCamera(_currentScreen->screenCamera(), true);
}

QVUIScreenBase* QVCoreSystem::getCurrentScreen() const {
    return _currentScreen;
}

void QVCoreSystem::destructObjects() {
    // Ending one member also ends the parts on its children, which may come later in this list.
    // Skipping doomed ones avoids a second destruct() and the note it logs.
    for (QVBaseObject* member : object().findAllInChildren<QVBaseObject>())
        if (!member->object().isDoomed()) member->destruct();
}
