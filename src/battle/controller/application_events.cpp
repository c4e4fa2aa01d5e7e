/*
 * Reacts to the application losing or regaining focus, to quitting and to the back key, and keeps
 * the count of days played. Losing focus pauses a running mission, notes the time and saves;
 * regaining it restores the ground of a mission or, after more than an hour away, reopens the main
 * menu. CheckDaysOfPlay runs when loading finishes, CheckEscapeButton from GE_Main::update.
 */
#include <chrono>

#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "data/calendar.hpp"
#include "data/game_data.hpp"
#include "engine/input/input.hpp"
#include "framework/local_storage.hpp"
#include "framework/sound_manager.hpp"
#include "hud/gameplay_screen.hpp"
#include "menu/menu_system.hpp"
#include "services/achievements.hpp"

namespace {

constexpr auto absenceThatResetsMenus = std::chrono::hours(1);
constexpr int neverPlayed = -1;

// Counts from 1: 1 January gives 1 and 1 February gives 32. Flooring to whole days takes the time
// of day out of the sum.
int dayOfYear(engine::DateTime moment) {
    using namespace std::chrono;
    const auto today = floor<days>(moment);
    const local_days newYear(year_month_day(today).year() / January / 1);
    return static_cast<int>((today - newYear).count()) + 1;
}

}  // namespace

void GE_Main::onFocusChanged(bool focused) {
    // Focus can change while the game is still loading; loadFinished is the last thing
    // finishLoading sets, so the map and menus used below are ready.
    if (!loadFinished) return;
    if (focused) {
        onFocusGained();
    } else {
        onFocusLost();
    }
}

void GE_Main::onFocusLost() {
    soundManager->pauseMusic(true);
    gameMap->ground().StoreGroundTexturesInBmp();
    // A time scale of 0 means the clock already stands still, so the pause screen is not opened a
    // second time.
    if (missionRunning() && engine::clock::timeScale() != 0.f)
        UI_Screen_Gameplay::instance->pauseGame(QVUIInteraction::release());
    _unfocusTime = engine::clock::now();
    QVLocalStorage::saveAll();
}

void GE_Main::onFocusGained() {
    soundManager->pauseMusic(false);
    // Takes the time and clears it, so one absence is judged once.
    const auto lostAt = std::exchange(_unfocusTime, std::nullopt);
    if (missionInProgress()) {
        gameMap->ground().setGroundRestoreNeeded();
    } else if (lostAt && engine::clock::now() - *lostAt > absenceThatResetsMenus) {
        menuSystem->openUIScreen("mainMenu", "");
    }
}

void GE_Main::onQuit() {
    QVLocalStorage::saveAll();
}

// Only the day of the year is stored, so New Year deliberately breaks a streak. The year beside it tells a calendar
// moved back, whose days are not counted again; a save from before the year was kept cannot tell it.
void GE_Main::CheckDaysOfPlay() {
    const int lastDay = GE_GameData::getDaysPlayed("last");
    const int lastYear = GE_GameData::getDaysPlayed("year");
    const engine::DateTime now = engine::clock::now();
    const int today = dayOfYear(now);
    const int thisYear = calendar::partsOf(now).year;
    if (today == lastDay && (thisYear == lastYear || lastYear == neverPlayed)) return;
    // Pairs compare the year first: (2024, 366) comes before (2025, 1), so New Year counts as a
    // step forward although the day number drops.
    if (lastDay != neverPlayed && lastYear != neverPlayed && std::pair(thisYear, today) < std::pair(lastYear, lastDay))
        return;

    int daysPlayed = 1;
    int daysInRow = 1;
    // On the first day of play both counts stay at 1 and no achievement is reported.
    if (lastDay != neverPlayed) {
        // With day 41 stored and a streak of 3, day 42 makes the streak 4, while day 43 starts
        // again at 1. The total grows by one either way.
        if (today == lastDay + 1) {
            daysInRow += GE_GameData::getDaysPlayed("in_row");
            AchievementManager::AchievementSetConsecutiveDay(daysInRow);
        }
        daysPlayed += GE_GameData::getDaysPlayed("total");
        AchievementManager::AchievementSetDaysPlayed(daysPlayed);
    }
    GE_GameData::setDaysPlayed("last", today);
    GE_GameData::setDaysPlayed("year", thisYear);
    GE_GameData::setDaysPlayed("total", daysPlayed);
    GE_GameData::setDaysPlayed("in_row", daysInRow);
}

void GE_Main::CheckEscapeButton() {
    const bool held = engine::input::held(engine::Key::back);
    // A press during a screen switch is kept for the screen that comes.
    if (held && menuSystem->Loading()) return;
    // Remembers the key's state and goes on only when it has just changed from up to down, so a
    // key held for many frames acts once.
    if (std::exchange(androidBackIsDown, held) || !held) return;

    // An open popup uses up the press, so the screen beneath it does not go back as well.
    if (menuSystem->modalPopup) return menuSystem->modalPopup->destruct();
    auto* screen = dynamic_cast<UI_Screen_BaseBRAXOMenuScreen*>(menuSystem->getCurrentScreen());
    if (!screen) return;
    if (screen->name() == "UI SCREEN mainMenu" && screen->isOpenOptionsMenu) {
        screen->dismissOptions();
        screen->openScreen();
    } else {
        screen->goBackHandler();
    }
}
