/*
 * Shows the wave count and the build money, and manages the button that calls a wave. `create` has
 * to run first, because the button is made on the stored screen and placed beside the bar. The
 * button comes from `createStartButton` or, during a mission, from `updateWaveButton`, which also
 * gives it a countdown and removes it when the delay is over. `flashWaveButton` makes it blink
 * and, on the same beat, refreshes the countdown.
 */
#include "hud/screen/status_bar.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "data/code_names.hpp"
#include "engine/core/text.hpp"
#include "framework/time.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"

using namespace layout;

namespace {

constexpr int mostMoneyShown = 999'999;
constexpr float flashSeconds = 1.f;
constexpr Color flashColor = blue + white * 0.4f;

// Pads 7 to "07" and leaves 12 as it is; a number of three digits keeps all of them.
std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void StatusBar::create(QVUIScreenBase& screen, const QVBaseObject& pauseButton) {
    _screen = &screen;
    _cashWaveBG = screen.createSpriteNamed(names::sprite("gTFFrameMain"));
    QVBaseObject& frame = *_cashWaveBG;
    frame.setX(pauseButton.borderLeft() - frame.w2());
    frame.setY(pauseButton.y());

    QVBaseObject& skull = addSprite(screen, frame, names::sprite("gTFFrameSkull"), {0.f, 0.f, -1.f});
    skull.setLx(skull.w2() - frame.w2() + 15.f);
    _waveDisplay =
        &addText(screen, frame, "wave display", "", subHeading(blue), {skull.lBorderRight() + 5.f, 0.f, -1.f});
    showWave(0, static_cast<int>(GE_SubSys_MissionManager::instance->getWaves().size()));

    const QVBaseObject& dollar = addSprite(screen, frame, names::sprite("gTFFrameDollar"), {35.f, 0.f, -1.f});
    _moneyDisplayObj =
        &addText(screen, frame, "cashDisplay", "", subHeading(), {dollar.lBorderRight() + 5.f, 0.f, -1.f});
    // Written now too: a bar built behind a popup, which pauses the game, would show the sign alone until it closes.
    showCash(GE_GameMap::instance->buildMoney());
}

// Wave 0 is shown as the first and an unknown total as dashes: (0, 0) gives "Wave 01/--" and (3,
// 12) gives "Wave 03/12".
void StatusBar::showWave(int current, int total) {
    if (!_waveDisplay) return;
    _waveDisplay->setString(
        "Wave " + twoDigits(current == 0 ? 1 : current) + "/" + (total == 0 ? "--" : twoDigits(total)),
        BRAXOAssets::font_subHeading, blue);
}

void StatusBar::updateCash() {
    const int money = GE_GameMap::instance->buildMoney();
    // While no mission runs the stored value stays as it was, so a change made meanwhile is still
    // noticed and written once one does.
    if (money == _moneyDisplayVal || !_moneyDisplayObj || !GE_Main::instance->missionRunning()) return;
    showCash(money);
}

void StatusBar::showCash(int money) {
    // Keeps the true amount, not the clamped one. With 1,200,000 in hand the bar shows the cap,
    // and storing the cap instead would make `updateCash` rewrite the text on every call.
    _moneyDisplayVal = money;
    _moneyDisplayObj->setString(engine::withThousands(std::clamp(money, 0, mostMoneyShown)),
                                BRAXOAssets::font_subHeading, white);
}

void StatusBar::createStartButton(QVUIInteraction::Handler onPress) {
    createWaveButton(std::move(onPress));
    UI_Transition_Item::TemplateButton(_btnBringIt->object(), true, 0.6f);
    UI_Transition_Item::Trigger(&_btnBringIt->object());
}

void StatusBar::createWaveButton(QVUIInteraction::Handler onPress) {
    _btnBringIt = _screen->createSpriteNamed(names::sprite("gBringIt"));
    QVBaseObject& button = *_btnBringIt;
    button.setY(_cashWaveBG->y());
    // Moves the button only if it would overlap the bar. With the bar's left edge at 400 and a
    // half width of 60, its centre goes to 320 and a gap of 20 remains.
    if (button.borderRight() > _cashWaveBG->borderLeft()) button.setX(_cashWaveBG->borderLeft() - button.w2() - 20.f);
    // Taken before any transition scales the button.
    _waveButtonCorner = Vec2(button.borderLeft(), button.borderBottom());
    // `_flash` outlives the button, so a new one takes up the blink in the phase where the last
    // one stopped.
    tint(button, _flash ? flashColor : blue);
    _screen->setObjectInteraction(&button, interactionPhase::up, std::move(onPress), SfxItem(), 1.25f);
}

void StatusBar::updateWaveButton(const QVUIInteraction::Handler& onPress) {
    const GE_SubSys_MissionManager& mission = *GE_SubSys_MissionManager::instance;
    if (!_cashWaveBG || !mission.missionIsRunning()) return;
    // A delay that has run out takes away the start button as well, since both kinds share
    // `_btnBringIt`.
    if (mission.currentWaveDelay() <= 0.f) return removeWaveButton();

    if (!_btnBringIt) createWaveButton(onPress);
    // An existing countdown is left alone here; `flashWaveButton` rewrites it.
    if (_nextWaveTimeDisplay) return;
    _nextWaveTimeDisplay = &addText(*_screen, *_btnBringIt, "time display", "", rightAligned(subHeading(labelBlue)),
                                    {50.f - _btnBringIt->w2(), 0.f, -1.f});
    showCountdown();
}

void StatusBar::removeWaveButton() {
    discard(_btnBringIt);
    // Must be cleared along with the button: a stale reference would make `updateWaveButton`
    // return early and leave the next button without a countdown.
    _nextWaveTimeDisplay = nullptr;
}

std::optional<Vec2> StatusBar::bottomLeft() const {
    if (!_cashWaveBG) return std::nullopt;
    const QVBaseObject& bar = *_cashWaveBG;
    if (!_btnBringIt) return Vec2(bar.borderLeft(), bar.borderBottom());
    return Vec2(std::min(_btnBringIt->borderLeft(), bar.borderLeft()),
                std::min(_btnBringIt->borderBottom(), bar.borderBottom()));
}

std::optional<Vec2> StatusBar::reachBottomLeft() const {
    if (!_cashWaveBG) return std::nullopt;
    const Vec2 bar(_cashWaveBG->borderLeft(), _cashWaveBG->borderBottom());
    // The corner is remembered after the button is gone. The minimum is taken per axis: a bar at
    // (300, 500) and a button at (100, 520) give (100, 500).
    return _waveButtonCorner ? glm::min(bar, *_waveButtonCorner) : bar;
}

void StatusBar::flashWaveButton() {
    if (!_btnBringIt) return;
    _prerollBringItFlashTimer += QVTime::deltaTime;
    if (_prerollBringItFlashTimer <= flashSeconds) return;
    // Starts again from zero and drops the excess, so each phase lasts slightly over a second, by
    // up to a frame.
    _prerollBringItFlashTimer = 0.f;
    _flash = !_flash;
    tint(*_btnBringIt, _flash ? flashColor : blue);
    if (_nextWaveTimeDisplay) showCountdown();
}

void StatusBar::showCountdown() {
    // Rounded to the nearest second, so 4.6 left reads as 5.
    const int seconds = engine::roundToInt(GE_SubSys_MissionManager::instance->currentWaveDelay());
    _nextWaveTimeDisplay->setString(std::to_string(seconds), BRAXOAssets::font_subHeading, labelBlue);
}
