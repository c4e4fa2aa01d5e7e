#include "screens/games_service/unlock_toast.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/render/camera.hpp"
#include "framework/sound_manager.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "services/achievements.hpp"

using namespace layout;

namespace {

constexpr float shownSeconds = 3.5f;
constexpr float slideSeconds = 0.25f;
constexpr float toastDepth = -900.f;
constexpr float topMargin = 6.f;
/// Leaves room for the medal.
constexpr float textInset = 82.f;

}  // namespace

void UnlockToast::update() {
    if (!_plate && !_waiting.empty()) showNext();
    if (!_plate) return;
    _age += engine::clock::unscaledDelta();
    if (_age > shownSeconds) return discard(_plate);

    const float hidden = 1.f - engine::clamp01(std::min(_age, shownSeconds - _age) / slideSeconds);
    const float restY = QVUIScreenBase::topBorder() - _plate->h2() - topMargin;
    _plate->object().setPosition({0.f, restY + hidden * hidden * (_plate->h() + topMargin), toastDepth});
    // On whichever layer is drawn last.
    const bool masked = UI_MenuSystem::instance->uiCam_maskLayers->isLive();
    _plate->object().setLayerRecursively(masked ? engine::Layer::QVUIMask : engine::Layer::QVUI);
}

void UnlockToast::showNext() {
    const auto all = AchievementManager::definitions();
    const auto achievement = std::ranges::find(all, _waiting.front(), &AchievementManager::Definition::id);
    _waiting.pop_front();
    if (achievement == all.end()) return;

    _age = 0.f;
    _plate = &pin(_parentSystem->createSpriteNamed("gUnlockToast"), *this);
    QVBaseObject& medal = pin(_parentSystem->createSpriteNamed("gMedal"), *_plate, {0.f, 0.f, -1.f});
    medal.setLx(textInset / 2.f - _plate->w2());
    addLine("ACHIEVEMENT UNLOCKED", BRAXOAssets::font_body, blue, 16.f);
    addLine(achievement->title, BRAXOAssets::font_subHeading, orange, -10.f);
    QVSoundManager::instance->playSoundObj(BRAXOAssets::sfx().sfx_uiNotice);
}

void UnlockToast::addLine(std::string_view text, std::string_view font, Color color, float y) {
    pin(_parentSystem->createCustomObject<QVSpriteString>("line"), *_plate, {textInset - _plate->w2(), y, -1.f})
        .setString(text, font, color);
}
