#include "screens/pre_game_loading.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"

using namespace layout;

namespace {

constexpr float barMargin = 25.f;

}  // namespace

void UI_Screen_PreGameLoading::createScreenArrangement() {
    GEmainLoading = startRoutine(GE_Main::instance->LoadData());

    _logo = createSpriteNamed(names::sprite("gLoadingLogo"));
    _logo->object().setLocalPosition({0.f, 25.f, -1.f});
    _logo->object().setLocalScale(1.75f);

    loadingBar = createSpriteNamed(names::sprite("gBox"));
    tint(*loadingBar, blue);
    loadingBar->object().setPosition({0.f, bottomBorder() + loadingBar->h2() + barMargin, -100.f});
    showProgress();
}

void UI_Screen_PreGameLoading::closeScreen() {
    UI_MenuSystem::instance->setShowCustomCursor(true);
    discard(_logo);
    discard(loadingBar);
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void UI_Screen_PreGameLoading::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    // The request hides this screen, so it is made only once.
    if (GE_Main::instance->loadFinished) {
        showProgress();
        holdOverTheSwitch();
        goTo("mainMenu");
    }
    showProgress();
}

// The switch leaves two frames between the screens with nothing of either, which would blink black between the
// logo and the main menu; the logo and the full bar stay in sight until the main menu is built.
void UI_Screen_PreGameLoading::holdOverTheSwitch() {
    for (const Ref<QVBaseObject>& shown : {_logo, loadingBar})
        if (shown) shown->object().setParent(&UI_MenuSystem::instance->object());
}

void UI_Screen_PreGameLoading::showProgress() {
    const float loadingProgress = static_cast<float>(GEmainLoading.value()) * 0.01f;
    const float length = loadingProgress * (width() - 2.f * barMargin);
    loadingBar->object().setLocalScale({length / loadingBar->baseW(), 0.5f, 1.f});
    loadingBar->setX(leftBorder() + loadingBar->w2() + barMargin);
}
