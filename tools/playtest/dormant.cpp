/*
 * Opens screens and dialogs by calling the menus directly, where a script could not get by touch.
 * `openDormant` waits for loading to end, then picks an opener by name: one kind registers its
 * screen first, the other goes to a screen the game already has and calls a button handler on it.
 */
#include "playtest/dormant.hpp"

#include <algorithm>
#include <map>

#include "battle/game_controller.hpp"
#include "menu/menu_system.hpp"
#include "playtest/missions.hpp"
#include "playtest/sight.hpp"
#include "screens/dormant/dormant_screens.hpp"
#include "screens/main_menu.hpp"
#include "screens/save_slots/save_slot.hpp"

namespace playtest {
namespace {

/// Asks the menus themselves: a later game's menus may be made where an earlier game's were.
bool isRegistered(UI_MenuSystem& menus, std::string_view key) {
    // Inactive screens count too, or one that is registered but not showing would be added a
    // second time.
    return std::ranges::any_of(menus.object().findAllInChildren<QVUIScreenBase>(engine::Search::includeInactive),
                               [&](const QVUIScreenBase* screen) { return screen->screenKey == key; });
}

/// No button of the game leads to these, so the driver registers them itself, once a game.
template <class Screen>
void openUnlisted(Driver& driver, const std::string& key) {
    UI_MenuSystem& menus = *UI_MenuSystem::instance;
    if (!isRegistered(menus, key)) menus.addUIScreen<Screen>(key);
    jumpToScreen(driver, key);
}

template <class Screen>
Screen& openListed(Driver& driver, const std::string& key) {
    // Jumping gives up a running mission, so it is skipped when the screen is already there. The
    // cast below is to a reference and throws if the current screen is of another type.
    if (currentScreenKey() != key) jumpToScreen(driver, key);
    driver.wait(1.f);
    return dynamic_cast<Screen&>(*UI_MenuSystem::instance->getCurrentScreen());
}

}  // namespace

void openDormant(Driver& driver, const std::string& what) {
    waitUntilLoaded(driver);
    const std::map<std::string, std::function<void()>> openers{
        {"devMenu", [&] { openUnlisted<UI_Screen_DevMenu>(driver, what); }},
        {"researchLab", [&] { openUnlisted<UI_Screen_ResearchLab>(driver, what); }},
        {"cloud",
         [&] { openListed<UI_Screen_SaveSlot>(driver, "saveSlot").OnBtnCloudPress(QVUIInteraction::release()); }},
        {"displaySettings",
         [&] { openListed<UI_Screen_MainMenu>(driver, "mainMenu").openDisplaySettings(QVUIInteraction::release()); }},
    };
    // Checked first so that an unknown name gives a readable `Failure` rather than the map's own
    // exception.
    if (!openers.contains(what)) throw Failure("nothing dormant is called " + what);
    openers.at(what)();
    driver.step();
}

}  // namespace playtest
