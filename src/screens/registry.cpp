#include "screens/registry.hpp"

#include "hud/gameplay_screen.hpp"
#include "screens/main_menu.hpp"
#include "screens/pre_game_loading.hpp"

void registerScreens(QVCoreSystem& menus) {
    menus.addUIScreen<UI_Screen_PreGameLoading>("preGameLoading");
    menus.addUIScreen<UI_Screen_MainMenu>("mainMenu");
    menus.addUIScreen<UI_Screen_Gameplay>("gameplay");
}
