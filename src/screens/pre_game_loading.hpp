#pragma once
#include "menu/menu_screen.hpp"

/// The first screen. It runs the controller's loading routine, shows its progress and then opens the main menu.
class UI_Screen_PreGameLoading final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    void createScreenArrangement() override;
    void closeScreen() override;
    void update() override;

private:
    void showProgress();
    void holdOverTheSwitch();

    engine::RoutineHandle GEmainLoading;
    Ref<QVBaseObject> _logo;
    Ref<QVBaseObject> loadingBar;
};
