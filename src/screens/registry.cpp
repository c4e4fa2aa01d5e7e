/*
 * Ties each screen class to the text key under which the menus know it. Control reaches a screen
 * by that key alone, as when the loading screen ends with goTo("mainMenu").
 */
#include "screens/registry.hpp"

#include "hud/gameplay_screen.hpp"
#include "screens/credits.hpp"
#include "screens/dormant/dormant_screens.hpp"
#include "screens/encyclopedia/encyclopedia_screen.hpp"
#include "screens/level_select/level_select.hpp"
#include "screens/loading_interstitial.hpp"
#include "screens/main_menu.hpp"
#include "screens/mission_view.hpp"
#include "screens/new_team_member.hpp"
#include "screens/pre_game_loading.hpp"
#include "screens/save_slots/save_slot.hpp"
#include "screens/story/story_intro.hpp"
#include "screens/team/manage_team.hpp"

// The keys are plain strings, which the compiler does not compare with those given to goTo.
// Renaming one here means changing its callers too: "saveSlot", for one, is also asked for by the
// cloud popup.
void registerScreens(QVCoreSystem& menus) {
    menus.addUIScreen<UI_Screen_PreGameLoading>("preGameLoading");
    menus.addUIScreen<UI_Screen_MainMenu>("mainMenu");
    menus.addUIScreen<UI_Screen_SaveSlot>("saveSlot");
    menus.addUIScreen<UI_Screen_Difficulty>("difficulty");
    menus.addUIScreen<UI_Screen_NewTeamMember>("newTeamMember");
    menus.addUIScreen<UI_Screen_LoadingInterstitial>("loading");
    menus.addUIScreen<UI_Screen_StoryIntro>("storyIntro");
    menus.addUIScreen<UI_Screen_ManageTeam>("manageTeam");
    menus.addUIScreen<UI_Screen_LevelSelect>("levelSelect");
    menus.addUIScreen<UI_Screen_MissionView>("missionView");
    menus.addUIScreen<UI_Screen_Credits>("credits");
    menus.addUIScreen<UI_Screen_Gameplay>("gameplay");
    menus.addUIScreen<UI_Screen_Encyclopedia>("encyclopedia");
}
