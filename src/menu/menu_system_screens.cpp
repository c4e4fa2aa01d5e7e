/*
 * Registers the screen type `UI_Screen_Gameplay` under the name "gameplay".
 */
#include "hud/gameplay_screen.hpp"
#include "menu/menu_system.hpp"

void UI_MenuSystem::registerScreens() {
    addUIScreen<UI_Screen_Gameplay>("gameplay");
}
