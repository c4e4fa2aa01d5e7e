#include "screens/encyclopedia/encyclopedia_screen.hpp"

#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/encyclopedia/encyclopedia.hpp"

void UI_Screen_Encyclopedia::update() {
    // The engine updates it too; its scrolling is tuned for two steps a frame.
    if (_encyclopedia) _encyclopedia->update();
    UI_Screen_BaseBRAXOMenuScreen::update();
}

void UI_Screen_Encyclopedia::openScreen() {
    BRAXOAssets::LoadEncyclopediaTextures();
    UI_MenuSystem::instance->showMaskLayer(true);
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void UI_Screen_Encyclopedia::closeScreen() {
    BRAXOAssets::UnloadEncyclopediaTextures();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void UI_Screen_Encyclopedia::createScreenArrangement() {
    createBaseElementsWithScreenTitle("ENCYCLOPEDIA", false, false);
    _encyclopedia = createCustomObject<Encyclopedia>("Encyclopedia");
    _encyclopedia->InitEncyclopedia(*this);
}

void UI_Screen_Encyclopedia::goBackHandler() {
    layout::goTo("levelSelect");
}

bool UI_Screen_Encyclopedia::handleMoved(Vec3 tVec, Vec3 tPosition) {
    if (_encyclopedia) _encyclopedia->handleMoved(tVec, tPosition);
    return false;
}

bool UI_Screen_Encyclopedia::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    if (_encyclopedia) _encyclopedia->handleMouseWheel(wDelta, mousePosition);
    return false;
}
