/*
 * Announces a beaten boss on a dark band that fades in, stays a few seconds and fades out again.
 * Showing it builds the band or merely renews its timer; the regular update then moves the colour,
 * counts the time down and finally discards the band.
 */
#include "hud/screen/boss_banner.hpp"

#include "engine/platform/display.hpp"
#include "framework/device_data.hpp"
#include "framework/time.hpp"
#include "menu/layout.hpp"

using namespace layout;

namespace {

constexpr float shownSeconds = 5.f;
constexpr Color shade{0.f, 0.f, 0.f, 0.33f};
constexpr float invisibleAlpha = 0.01f;

}  // namespace

void BossBanner::show(QVUIScreenBase& screen, std::string_view bossName) {
    // Set before the early return, so that a band already fading out darkens again.
    _youDefeatedTimer = shownSeconds;
    if (_youDefeatedBG) return;

    _youDefeatedBG = screen.createObjectFromPrefab(BRAXOAssets::instance->blackPlane);
    QVBaseObject& band = *_youDefeatedBG;
    band.object().setParent(screen.object().parent());
    const float span = std::max(static_cast<float>(engine::display::width()), screen.width());
    band.object().setLocalScale({span / band.w(), 0.9f, 1.f});
    _youDefeatedBGColor = engine::colors::clear;
    tint(band, _youDefeatedBGColor);

    const TextStyle style = wrapped(centred(heading(orange)), QVDeviceData::ratioAdjustedBaseWidth() * 0.82f);
    SceneObject& words = addText(screen, band, "youDefeated", std::string(bossName) + " DEFEATED", style).object();
    words.setLocalScale(words.localScale() * 1.33f);
}

void BossBanner::update() {
    if (!_youDefeatedBG) return;
    const bool staying = _youDefeatedTimer > 0.f;
    if (staying) _youDefeatedTimer -= QVTime::deltaTime;
    _youDefeatedBGColor = lerp(_youDefeatedBGColor, staying ? shade : engine::colors::clear, QVTime::delta10);
    tint(*_youDefeatedBG, _youDefeatedBGColor);
    // The lerp only creeps towards zero alpha, so a threshold ends the fade: at a step of 0.1,
    // 0.33 drops below 0.01 after 34 updates. A new band starts below it too, hence the test of
    // staying.
    if (!staying && _youDefeatedBGColor.a < invisibleAlpha) remove();
}

void BossBanner::remove() {
    discard(_youDefeatedBG);
}
