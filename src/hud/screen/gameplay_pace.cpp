// Calling waves, fast forward and the pause panel.
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/mission_manager.hpp"
#include "battle/orders/orders.hpp"
#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "engine/input/input.hpp"
#include "hud/cards/hero_card.hpp"
#include "hud/gameplay_screen.hpp"
#include "hud/overlay_effects.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"
#include "units/hq.hpp"

using namespace layout;

namespace {

constexpr float fastForwardFactor = 4.f;
constexpr float pauseDepth = -500.f;
constexpr float pauseButtonSwell = 1.05f;

}  // namespace

// The start button and the wave button give the same order: the first call of a wave starts the mission.
void UI_Screen_Gameplay::beginMission(const QVUIInteraction& interaction) {
    hurryWave(interaction);
}

void UI_Screen_Gameplay::hurryWave(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    orders::carryOut(orders::CallWave{});
    _statusBar.removeWaveButton();
}

void UI_Screen_Gameplay::waveSkip(const QVUIInteraction& /*interaction*/) {
    GE_Main::instance->resumeGame();
    removePausePanel();
    GE_SubSys_UnitManager::instance->killEnemies();
    GE_SubSys_MissionManager::instance->waveSkip();
}

void UI_Screen_Gameplay::EnableFF(bool on) {
    holdingFF = on;
    GE_GameMap::instance->holdingFF = on;
    OverlayManager::instance->ToggleFastForward(on);
    GE_Main::instance->ffTimeScaleMultiplier = on ? fastForwardFactor : 1.f;
    _hqCorner.showFastForward(on);
}

void UI_Screen_Gameplay::FastForward(const QVUIInteraction& interaction) {
    if (orders::pauseHolds(orders::FastForward{})) return;
    const bool letGo = interaction.isUp() || interaction.currentPhase == interactionPhase::upOutside ||
                       interaction.hoverPhase == HoverPhase::Exit;
    if (holdingFF ? letGo : interaction.isDown()) orders::carryOut(orders::FastForward{!holdingFF});
}

void UI_Screen_Gameplay::hqTap(const QVUIInteraction& interaction) {
    if (interaction.isUp() && !GE_Main::instance->isPaused())
        GE_GameMap::instance->targetCameraOnUnit(GE_SubSys_UnitManager::instance->getHQ(), 1.f);
}

void UI_Screen_Gameplay::pauseGame(const QVUIInteraction& interaction) {
    if (!GE_Main::instance->missionRunning() || !interaction.isUp()) return;
    // A panel that is up, or waits for a finger to lift, already holds the battle; a pause panel would open with it.
    if (_deadHeroFrame || _pendingDeadHero || _tipBox || _pendingTip) return;
    resetSelectionUI();
    reportMissionEvent("Game Paused");
    GE_Main::instance->pauseGame();
    removePausePanel();
    _pausePanelPending = !engine::input::touches().empty();
    if (!_pausePanelPending) createPausePanel();
}

void UI_Screen_Gameplay::createPausePanel() {
    UIO_SlicedPanel& panel = createPopup(
        *this, "Paused",
        {.sprite = names::sprite("gFrame"), .title = "GAME PAUSED", .size = {410.f, 125.f}, .titleOffsetY = -20.f});
    panel.centerTextHorizontally();
    panel.setZ(pauseDepth);
    _pauseStateItems.emplace_back(&panel);

    QVBaseObject& resume = createPauseAction(panel, "RESUME", orange, -1.f);
    setObjectInteraction(&resume, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::resumeGame),
                         BRAXOAssets::sfx().sfx_pause, 1.1f);
    QVBaseObject& leave = createPauseAction(panel, "QUIT", blue, 1.f);
    setObjectInteraction(&leave, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::quit),
                         BRAXOAssets::sfx().sfx_quit, 1.1f);
    createOptionsButton(panel);
    showHeroColumn(false);

    UI_Transition_Item::TemplateButton(resume.object(), false, 0.6f);
    UI_Transition_Item::TemplateButton(leave.object(), false, 0.8f);
    UI_Transition_Item::TemplateTextSlide(panel.objTitle()->object());
}

QVBaseObject& UI_Screen_Gameplay::createPauseAction(QVBaseObject& panel, std::string_view label, Color color,
                                                    float side) {
    static constexpr float inset = 15.f;
    QVBaseObject* button = createLabeledRectangularBtn(label, color, labelBlue);
    // At the panel's own depth: in front of its wash, yet behind the wash of the options popup.
    return pin(button, panel, {side * (panel.w2() - button->w2() - inset), button->h2() - panel.h2() + inset, 0.f});
}

void UI_Screen_Gameplay::createOptionsButton(const QVBaseObject& panel) {
    QVBaseObject& button = *createSpriteNamed(names::sprite("gBtnOptions"));
    button.object().setPosition({leftBorder() + button.w2() + _paddingSide - 1.f,
                                 bottomBorder() + button.h2() + _paddingVertical - 1.f, panel.z() - 10.f});
    setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::optionsMenu), SfxItem(),
                         1.f, "", 1);
    _pauseStateItems.emplace_back(&button);
}

void UI_Screen_Gameplay::removePausePanel() {
    for (Ref<QVBaseObject>& item : _pauseStateItems) discard(item);
    _pauseStateItems.clear();
    showHeroColumn(true);
}

// The options button takes the bottom left corner, where the last hero's portrait lies; under the pause wash the
// column has nothing to offer, so it steps out rather than show through around the button.
void UI_Screen_Gameplay::showHeroColumn(bool shown) {
    for (const Ref<UIO_HeroCard>& card : _heroCards)
        if (card) card->object().setActive(shown);
}

void UI_Screen_Gameplay::resumeGame(const QVUIInteraction& interaction) {
    if (!GE_Main::instance->isPaused() || !interaction.pressButton(pauseButtonSwell)) return;
    GE_Main::instance->resumeGame();
    _pausePanelPending = false;
    removePausePanel();
}

void UI_Screen_Gameplay::quit(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(pauseButtonSwell)) return;
    removePausePanel();
    reportMissionEvent("Game - Quit");
    GE_Main& game = *GE_Main::instance;
    if (!game.endlessMode) return game.endLevel();

    // An endless run has no other end than the fall of the HQ, and is rated and scored like any.
    if (GE_DovaVoduHQ* hq = GE_SubSys_UnitManager::instance->getHQ()) hq->killUnit(nullptr);
    game.resumeGame();
}
