/*
 * Sets up the interface cameras and screens and carries out screen switches with a delay.
 * openUIScreen only records the request and hides the current screen; update counts down and then
 * lets the base class open the new one. The rest looks after the interface scale, the pointer, the
 * mask layer and a background that can be hidden and reused.
 */
#include "menu/menu_system.hpp"

#include "data/code_names.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/fields.hpp"
#include "framework/device_data.hpp"
#include "menu/layout.hpp"
#include "screens/games_service/presenter.hpp"
#include "screens/registry.hpp"
#include "services/analytics.hpp"

ENGINE_COMPONENT(UI_MenuSystem);

namespace {

constexpr int switchDelayInUpdates = 2;
/// The background is this much wider than the screen.
constexpr float backgroundOverhang = 1.1f;

const engine::ResetHook forgetScale([] { UI_MenuSystem::UIScale = UI_MenuSystem::initialUIScale; });

}  // namespace

// Both cameras are required because ResetUICameras uses them without a null test.
void UI_MenuSystem::describe(engine::Fields<UI_MenuSystem>& fields) {
    fields.inherit<QVCoreSystem>();
    fields.required("uiCam", &UI_MenuSystem::uiCam);
    fields.required("uiCam_maskLayers", &UI_MenuSystem::uiCam_maskLayers);
}

void UI_MenuSystem::init() {
    instance = this;
    QVCoreSystem::init();
    currentCam = uiCam;
    if (!enabled()) return;

    // With the camera at -farClip, z = 0 lies on its far plane and the interface in front of it at
    // negative z. This must come before ResetUICameras, which copies the position to the mask
    // camera.
    uiCam->object().setPosition({0.f, 0.f, -uiCam->farClip});
    ResetUICameras();
    registerScreens(*this);
    presentGamesService(*this);
    setShowCustomCursor(false);
}

void UI_MenuSystem::update() {
    // A request sets the counter to 2, the next update makes it 1 and the one after makes it 0 and
    // opens the screen. At rest it stays 0.
    if (_delayedScreenCounter > 0 && --_delayedScreenCounter == 0) {
        // Cleared before opening, because a request made by the new screen sets it again and that
        // must last.
        _loading = false;
        // Copies, because the new screen may ask for another while it is being built.
        QVCoreSystem::openUIScreen(std::string(_delayedScreenOpenDest), std::string(_delayedScreenInputVal));
    }
    QVCoreSystem::update();
}

// A second request before the switch replaces the first and restarts the count.
void UI_MenuSystem::openUIScreen(std::string_view dKey, std::string_view customInputVal) {
    _delayedScreenOpenDest = dKey;
    _delayedScreenInputVal = customInputVal;
    _delayedScreenCounter = switchDelayInUpdates;
    if (!_currentScreen) return;
    _loading = true;
    _currentScreen->object().setActive(false);
}

void UI_MenuSystem::trackUIScreen(std::string_view screenName) {
    Analytics::LogEvent("UI - " + std::string(screenName), false);
}

void UI_MenuSystem::setShowCustomCursor(bool show) {
    showCustomCursor = show;
    engine::display::setPointerVisible(!show);
}

void UI_MenuSystem::ResetUICameras() {
    // The orthographic size is half the visible height, so 768 units give 384. A display 1080
    // pixels high gives a UIScale of 1080 / 768 = 1.40625.
    uiCam->orthographicSize = screenHeightInUnits / 2.f;
    UIScale = static_cast<float>(engine::display::height()) / screenHeightInUnits;
    uiCam_maskLayers->object().setPosition(uiCam->object().position());
    uiCam_maskLayers->orthographicSize = uiCam->orthographicSize;
}

void UI_MenuSystem::showMaskLayer(bool shown) {
    uiCam_maskLayers->object().setActive(shown);
}

void UI_MenuSystem::CreateBG() {
    if (_bg) return _bg->setVisible(true);
    _bg = createSpriteNamed(names::sprite("gBG"));
    // Just inside the far plane, behind whatever has a lower z.
    _bg->setZ(-1.f);
    _bg->object().setLocalScale(QVDeviceData::ratioAdjustedBaseWidth() * backgroundOverhang / _bg->w());
    layout::tint(*_bg, BRAXOAssets::gcol_bgDarken);
}

// A hidden background is kept, and CreateBG then only has to show it again.
void UI_MenuSystem::DestructBG(bool justHide) {
    if (!justHide) return layout::discard(_bg);
    if (_bg) _bg->setVisible(false);
}
