/*
 * Runs a screen's life cycle, converts pixels to interface units and applies layout markers.
 * Opening clears old objects, resets the depth and calls createScreenArrangement; place then hangs
 * new objects under _uiObjects, which is replaced whenever the screen is cleared. Layout markers
 * are collected by name and lend their pose to real objects.
 */
#include "framework/screen_base.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/fields.hpp"
#include "menu/menu_system.hpp"

ENGINE_COMPONENT(UILayoutObj);

namespace {

constexpr float depthStep = 0.5f;

// At a scale of 4, 1920 pixels are 480 units.
float inUnits(int pixels) {
    return static_cast<float>(pixels) / QVUIScreenBase::uiScale();
}

// Null means an unknown name, which is logged, or a marker that no longer exists, which is not.
SceneObject* findMarker(const QVUIScreenBase::Layout& layout, std::string_view markerName) {
    const Ref<SceneObject>* marker = layout.find(markerName);
    if (!marker) engine::log::error("no layout object named: {}", markerName);
    return marker ? marker->get() : nullptr;
}

}  // namespace

void QVUIScreenBase::init(QVCoreSystem* parentSystem) {
    // Comes first so that _uiObjects exists for anything made during the base class's init.
    reBuildBaseObj();
    QVSubSystem::init(parentSystem);
}

engine::Camera* QVUIScreenBase::screenCamera() const {
    return _parentSystem->currentCam;
}

void QVUIScreenBase::openScreen() {
    _screenOpen = true;
    object().setLocalScale(1.f);
    destructObjects();
    // Without this, each reopening would continue at the depth where the last one stopped.
    ResetZStack();
    createScreenArrangement();
}

void QVUIScreenBase::closeScreen() {
    destructObjects();
    _screenOpen = false;
}

// Each object gets its own destruct before the common parent goes, so pooled ones can return to
// their pool instead of dying with it. Destructing one may doom others already in the list, hence
// the test.
void QVUIScreenBase::destructObjects() {
    for (QVBaseObject* member : object().findAllInChildren<QVBaseObject>(engine::Search::includeInactive))
        if (!member->object().isDoomed()) member->destruct();
    reBuildBaseObj();
    _interactions.clear();
}

void QVUIScreenBase::reBuildBaseObj() {
    if (_uiObjects) {
        // It lasts until the end of the frame, and must take no touches or transitions meant for its successor.
        _uiObjects->setActive(false);
        _uiObjects->destroy();
    }
    _uiObjects = &SceneObject::create("uiObjects");
    _uiObjects->setParent(&object());
}

void QVUIScreenBase::claim(QVBaseObject& created) {
    QVSubSystem::claim(created);
    created.setUIScreen(this);
}

// After a reset the first object lies at -1, the next at -1.5, then -2, so later ones are nearer.
void QVUIScreenBase::place(QVBaseObject& created) {
    created.object().setLocalPosition({0.f, 0.f, _zStack});
    _zStack -= depthStep;
    created.object().setParent(_uiObjects);
}

float QVUIScreenBase::uiScale() {
    return UI_MenuSystem::UIScale;
}
float QVUIScreenBase::width() {
    return inUnits(engine::display::width());
}
float QVUIScreenBase::height() {
    return inUnits(engine::display::height());
}
float QVUIScreenBase::rightBorder() {
    // Halves whole pixels, so an odd width loses one: 1081 gives 540 before scaling.
    return inUnits(engine::display::width() / 2);
}
float QVUIScreenBase::topBorder() {
    return inUnits(engine::display::height() / 2);
}

void UILayoutObj::describe(engine::Fields<UILayoutObj>& fields) {
    fields.optional("displayColor", &UILayoutObj::displayColor);
}

// Markers are keyed by object name, so each needs a name of its own within the template.
QVUIScreenBase::Layout QVUIScreenBase::initLayoutDictionaryFromTransform(SceneObject& root) {
    Layout layout;
    for (const UILayoutObj* marker : root.findAllInChildren<UILayoutObj>(engine::Search::includeInactive))
        layout.insert(marker->name(), &marker->object());
    return layout;
}

// A marker's width is its local x scale, and a missing marker counts as 0.
float QVUIScreenBase::getLayoutObjectWidth(const Layout& layout, std::string_view markerName) {
    const SceneObject* marker = findMarker(layout, markerName);
    return marker ? marker->localScale().x : 0.f;
}

// The marker leaves both scene and layout, so a second transfer by the same name logs an error and
// leaves its target in place.
void QVUIScreenBase::transferLayoutObjectToScreenObject(Layout& layout, std::string_view markerName,
                                                        QVBaseObject& target) {
    SceneObject* marker = findMarker(layout, markerName);
    if (!marker) return;
    setObjTransformFromLayoutObj(target, *marker);
    marker->destroy();
    layout.erase(markerName);
}

// Copies world position and rotation, so the two may have different parents. Scale is not copied;
// getLayoutObjectWidth reads it separately.
void QVUIScreenBase::setObjTransformFromLayoutObj(QVBaseObject& target, const SceneObject& marker) {
    target.object().setPosition(marker.position());
    target.object().setRotation(marker.rotation());
}
