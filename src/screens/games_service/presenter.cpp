/*
 * Connects the games service to the menus with two callbacks: one opens a board on the current
 * screen, the other announces an unlock on a toast that is created once and kept by its callback.
 */
#include "screens/games_service/presenter.hpp"

#include "engine/platform/games_service.hpp"
#include "framework/screen_base.hpp"
#include "menu/menu_system.hpp"
#include "screens/games_service/service_board.hpp"
#include "screens/games_service/unlock_toast.hpp"

using engine::GamesService;

namespace {

// Passes onLeave on in every case: it is called at once if no board can open, and otherwise handed
// to the board.
void showBoard(GamesService::Screen kind, std::function<void()> onLeave) {
    UI_MenuSystem& menus = *UI_MenuSystem::instance;
    QVUIScreenBase* screen = menus.getCurrentScreen();
    // The answer may arrive during a switch of screens, or twice after a double tap.
    if (!screen || !screen->isLive() || menus.modalPopup) return onLeave();

    // Any kind other than achievements opens the leaderboards.
    if (kind == GamesService::Screen::achievements)
        screen->createCustomObject<AchievementBoard>("achievements")->open(std::move(onLeave));
    else
        screen->createCustomObject<LeaderboardBoard>("leaderboards")->open(std::move(onLeave));
}

}  // namespace

void presentGamesService(UI_MenuSystem& menus) {
    const Ref<UnlockToast> toast = menus.createCustomObject<UnlockToast>("unlockToast");
    engine::gamesService().setPresenter({showBoard, [toast](const std::string& id) { toast->announce(id); }});
}
