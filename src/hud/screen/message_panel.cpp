#include "hud/screen/message_panel.hpp"

#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/time.hpp"
#include "heroes/active_ability.hpp"
#include "menu/layout.hpp"

using namespace layout;

namespace {

constexpr float fadePerSecond = 5.f;
constexpr std::string_view company = "DOVAVODU";

}  // namespace

void MessagePanel::create(QVUIScreenBase& screen) {
    _hudMSGBG = screen.createSpriteNamed(names::sprite("gHudMsgPanel"));
    _hudMSGBG->object().setLocalPosition({0.f, screen.bottomBorder() + _hudMSGBG->h2() + 10.f, -250.f});
    tint(*_hudMSGBG, white.withAlpha(0.f));
    _HUDMSGSSObj = &addText(screen, *_hudMSGBG, "HUD msg", "", wrapped(midHeight(subHeading()), _hudMSGBG->w() - 110.f),
                            {-250.f, 0.f, -5.f});
}

void MessagePanel::post(std::string_view message, float seconds) {
    engine::log::info("setCustomHUDMSG > {} inMSGTime: {}", message, seconds);
    if (message == _lastHUDMSG) return;
    _lastHUDMSG = message;

    std::string text = engine::replaceAll(message, company, std::string(company) + GE_GameData::TM);
    if (isFadedOut()) {
        _customHUDMSG = std::move(text);
        _customHUDMSGTimer = seconds;
    } else {
        _queuedHUDMSG = std::move(text);
        _queuedHUDMSGTimer = seconds;
        _customHUDMSGTimer = 0.f;
    }
}

void MessagePanel::clearTimers() {
    _customHUDMSGTimer = _queuedHUDMSGTimer = 0.f;
}

// The panel has no touch area of its own: one would take the drag that starts on it from the camera. The battle
// asks this instead, and lets a tap on the message end there, rather than on the ground under it.
bool MessagePanel::covers(const engine::Camera& camera, Vec2 pixel) const {
    if (!_hudMSGBG || isFadedOut() || !_hudMSGBG->object().activeInHierarchy()) return false;
    return camera.worldToScreenRect(engine::visibleBounds(_hudMSGBG->object())).contains(pixel);
}

std::string MessagePanel::textToShow() const {
    if (hasMessage()) return _customHUDMSG;
    const auto& ability = GE_SubSys_UnitManager::instance->getPreppedAbility();
    if (!ability) return {};
    return ability->requiresTarget ? ability->preppedDescription : ability->getSkillDescription();
}

void MessagePanel::update() {
    if (!_hudMSGBG) return;
    const std::string text = textToShow();
    _customHUDMSGTimer -= QVTime::deltaTime;
    if (_customHUDMSGTimer < 0.f) _customHUDMSG.clear();

    const float fadeBefore = _hudMSGBGFade;
    if (text.empty()) {
        fadeOut();
    } else {
        _HUDMSGSSObj->setString(text, BRAXOAssets::font_subHeading, white);
        _hudMSGBG->object().setActive(true);
        _hudMSGBGFade = std::min(1.f, _hudMSGBGFade + fadePerSecond * QVTime::deltaTime);
    }
    if (_hudMSGBGFade == fadeBefore) return;
    tint(*_hudMSGBG, white.withAlpha(_hudMSGBGFade));
    // The line fades with its panel: left opaque, it would stand alone on the ground as the panel goes.
    _HUDMSGSSObj->setColor(white.withAlpha(_hudMSGBGFade));
}

void MessagePanel::fadeOut() {
    _hudMSGBGFade -= fadePerSecond * QVTime::deltaTime;
    if (_hudMSGBGFade >= 0.f) return;
    _hudMSGBGFade = 0.f;
    _hudMSGBG->object().setActive(false);
    if (_queuedHUDMSG.empty()) return;
    _customHUDMSG = std::exchange(_queuedHUDMSG, {});
    _customHUDMSGTimer = _queuedHUDMSGTimer;
}
