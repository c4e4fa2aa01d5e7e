#include "battle/controller/console_commands.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "framework/local_storage.hpp"
#include "framework/sound_manager.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/dormant/dormant_screens.hpp"
#include "screens/level_select/level_select.hpp"

using namespace layout;
using DevMenu = UI_Screen_DevMenu;

void DevMenu::createScreenArrangement() {
    _whitesquare = createSpriteNamed(names::sprite("gWhiteSquare"));
    _whitesquare->object().setLocalScale(500.f);
    _whitesquare->object().setActive(false);

    QVBaseObject& back = makeButton(*this, nullptr, "back", blue);
    moveTo(back, leftBorder() + back.w2() + side, topBorder() - back.h2() - side);
    setObjectInteraction(&back, interactionPhase::all, handlerOf(this, &DevMenu::goBack), {}, 1.3f);

    // The engine's output is always stereo, at full volume and never paused.
    const std::string report[] = {
        "Speaker Mode: Stereo",
        "Listener Volume: 1",
        "Listener Paused: False",
        "SoundManager MusicVolume: " + engine::toText(GE_Settings::MusicVolume),
        fmt::format("SoundManager Sound On: {}", GE_Settings::SoundEffects ? "True" : "False"),
        fmt::format("Num Sounds Loaded: {}", QVSoundManager::instance->numSoundsLoaded())};
    for (float y = 265.f; const std::string& line : report) {
        createTextIn(nullptr, "soundReport", line, centred(body()))->object().setPosition({0.f, y, -5.f});
        y -= 35.f;
    }
}

void DevMenu::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    if (!std::exchange(_squaredelay, false) && _whitesquare) _whitesquare->object().setActive(false);
}

void DevMenu::flashScreen() {
    _squaredelay = true;
    if (_whitesquare) _whitesquare->object().setActive(true);
}

void DevMenu::goBack(const QVUIInteraction& interaction) {
    if (interaction.isUp()) goTo("mainMenu");
}

bool DevMenu::beginCheat(const QVUIInteraction& interaction) {
    if (interaction.isUp()) flashScreen();
    return interaction.isUp();
}

/// Loaded first, or the cheat would save another slot's team and purse over it.
bool DevMenu::beginCheatOnFirstSlot(const QVUIInteraction& interaction) {
    if (interaction.isUp()) GE_GameData::loadSlot(0);
    return beginCheat(interaction);
}

void DevMenu::lotsOfCash(const QVUIInteraction& interaction) {
    if (!beginCheatOnFirstSlot(interaction)) return;
    GE_GameData::giveHeroCoins(1'000'000);
    GE_GameData::giveGems(10'000);
}

void DevMenu::lotsOfXP(const QVUIInteraction& interaction) {
    if (!beginCheatOnFirstSlot(interaction)) return;
    for (const auto& [index, hero] : GE_GameData::getHeroTeam()) hero->giveXP(10'000'000);
    GE_GameData::dataSave_heroTeam();
}

void DevMenu::allTeam(const QVUIInteraction& interaction) {
    if (beginCheatOnFirstSlot(interaction)) handConsoleCommand_allteam({});
}

void DevMenu::unlocklevels(const QVUIInteraction& interaction) {
    if (beginCheat(interaction)) UI_Screen_LevelSelect::instance->useLevelLocks = false;
}

void DevMenu::setKeepsOldData(const QVUIInteraction& interaction, bool keeps) {
    if (!interaction.isUp()) return;
    QVLocalStorage::setGlobalFloat("alwaysKeepData", keeps ? 1.f : 0.f);
    closeScreen();
    openScreen();
    flashScreen();
}

void DevMenu::clearAll(const QVUIInteraction& interaction) {
    if (!beginCheat(interaction)) return;
    GE_GameData::clearListsAndDictionaries();
    QVLocalStorage::deleteAll();
}
