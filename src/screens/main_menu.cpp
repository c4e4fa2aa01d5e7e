/*
 * Arranges the title screen to fit the screen's size and handles its buttons and popups. The start
 * button's top edge sets the ground level, from which the two figures, the strip between them and
 * finally the logo are fitted in turn. Most buttons simply go on to another screen. The state of
 * the popups is shared: it decides whether the start button shows, and the back key uses part of
 * it to choose what to close before it asks about quitting.
 */
#include "screens/main_menu.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/platform/application.hpp"
#include "framework/local_storage.hpp"
#include "menu/display_settings.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/web_links.hpp"
#include "services/analytics.hpp"

using namespace layout;
using MainMenu = UI_Screen_MainMenu;

namespace {

/// The sky and the ground reach this far beyond the screen's edges.
constexpr float overscan = 1.1f;
constexpr float groundAboveStartButton = 45.f;
constexpr float logoShareOfSky = 0.76f;
constexpr float roundButtonSwell = 1.15f;
constexpr float roundButtonReach = 1.25f;

}  // namespace

void MainMenu::openScreen() {
    // The back key closes the options by reopening this screen.
    dismissOptions();
    // Loaded before the base class opens the screen, so the title art is at hand for whatever is
    // built while it opens.
    BRAXOAssets::LoadTitleTextures();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void MainMenu::closeScreen() {
    BRAXOAssets::UnloadTitleTextures();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void MainMenu::createScreenArrangement() {
    UI_MenuSystem::instance->DestructBG(true);
    // popupIsOpen() reads this flag, so one left over from before would keep the start button
    // hidden.
    isOpenOptionsMenu = false;
    ResetZStack();

    QVBaseObject* sky = createSpriteNamed(names::sprite("gBG"));
    // The width alone sets the scale, and the height follows. A sky 1000 wide on a screen 1500
    // wide is scaled by 1.5 * 1.1 = 1.65.
    sky->object().setLocalScale(width() / sky->w() * overscan);
    QVBaseObject& start = createStartButton();
    _start = &start;
    createPoster(start.borderTop() + groundAboveStartButton);
    createVersionText();
    createCornerButtons();
}

QVBaseObject& MainMenu::createStartButton() {
    QVBaseObject& start = makeButton(*this, nullptr, "START GAME", orange, Vec2(1.4f), BRAXOAssets::font_heading);
    start.object().setPosition({0.f, bottomBorder() + start.h2() + vertical, -100.f});
    setObjectInteraction(&start, interactionPhase::all, handlerOf(this, &MainMenu::startGame), sfx().sfx_uiPositive,
                         1.5f);
    driftInAndFlash(start, true);
    return start;
}

void MainMenu::createPoster(float groundLevel) {
    const Vec2 groundSize = Vec2(width(), groundLevel - bottomBorder()) * overscan;
    auto& ground =
        makePanel(*this, nullptr, "Ground Stretch", {names::sprite("gGroundStretch"), {}, groundSize, deepBlue});
    // The top edge sits exactly at ground level, so all the extra height falls below the bottom of
    // the screen.
    moveTo(ground, 0.f, groundLevel - ground.h2());

    // The figures overlap the ground and the screen's edges a little, so that no seam shows.
    QVBaseObject& horde = *createSpriteNamed(names::sprite("gHorde"));
    // The horde fills the space from the ground to the top of the screen: 600 units over a sprite
    // 400 tall give a scale of 1.5. The scale is set before the position, which is worked out from
    // the scaled size.
    horde.object().setLocalScale((topBorder() - groundLevel) / horde.h());
    moveTo(horde, rightBorder() - horde.w2() + 2.f, groundLevel + horde.h2() - 1.f);

    QVBaseObject& hero = *createSpriteNamed(names::sprite("gHero"));
    // Sharing the horde's scale keeps the two figures in the proportion in which they were drawn.
    hero.object().setLocalScale(horde.object().localScale());
    hero.object().setPosition({leftBorder() + hero.w2() - 3.f, horde.borderBottom() + hero.h2() - 1.f, horde.z()});

    // The figures keep to opposite edges, so this gap takes up whatever width the screen has to
    // spare, and the strip is made to fill it.
    const float gap = horde.borderLeft() - hero.borderRight();
    auto& middle = makeBar(*this, nullptr, "Mid Stretch", {names::sprite("gGroundTile"), {}, {gap, 0.f}, white});
    mirror(middle);
    middle.object().setPosition(
        {hero.borderRight() + middle.w2(), hero.borderBottom() + middle.h2() - 6.25f, horde.z()});

    // What is left for the logo is the area between the figures, from the top of the strip to the
    // top of the screen.
    createLogo({hero.borderRight(), middle.borderTop(), gap, topBorder() - middle.borderTop()});
}

void MainMenu::createLogo(const engine::Rect& sky) {
    QVBaseObject* logo = createSpriteNamed(names::sprite("gLogo"));
    logo->object().setPosition({sky.center(), -2.f});
    // The longer side of the area decides the fit, and the logo takes 76% of it. In an area of 600
    // by 400, a logo 300 wide is scaled by 0.76 * 600 / 300 = 1.52.
    logo->object().setLocalScale(logoShareOfSky *
                                 (sky.width > sky.height ? sky.width / logo->w() : sky.height / logo->h()));
    setObjectInteraction(logo, interactionPhase::all, handlerOf(this, &MainMenu::showDevMenu), {}, 1.1f);
}

void MainMenu::createVersionText() {
    _vnum = createTextIn(nullptr, "vnum", "v" + std::string(GE_GameData::game_version_string), heading(blue));
    _vnum->object().setPosition({leftBorder() + innerSide, topBorder() - vertical, -5.f});
    // Stays hidden until the logo is tapped; showDevMenu() reveals it.
    _vnum->setVisible(false);
}

void MainMenu::createCornerButtons() {
    // Sets the height and the touch handling but leaves x to the caller. The address travels with
    // the touch as `stringVal`, which is what followLink() opens; buttons that lead to no page
    // leave it empty.
    const auto createRoundButton = [this](std::string_view sprite, Handler handler, std::string_view address = {}) {
        QVBaseObject* button = createSpriteNamed(sprite);
        button->setY(bottomBorder() + button->h2() + vertical);
        setObjectInteraction(button, interactionPhase::all, std::move(handler), sfx().sfx_uiPositive, roundButtonReach,
                             std::string(address));
        return button;
    };

    QVBaseObject* options = createRoundButton(names::sprite("gBtnOptions"), handlerOf(this, &MainMenu::optionsMenu));
    options->setX(leftBorder() + options->w2() + side);
    driftInAndFlash(*options, false);

    std::vector<QVBaseObject*> rightToLeft{
        createRoundButton(names::sprite("gBtnCredits"), handlerOf(this, &MainMenu::creditsMenu))};
    const WebLinks& links = webLinks();
    // A link without an address gets no button at all, and because places are given out
    // afterwards, it leaves no hole in the row.
    for (const auto& [sprite, address] : {std::pair{names::sprite("gBtnForum"), links.support},
                                          {names::sprite("gBtnSocialA"), links.socialA},
                                          {names::sprite("gBtnSocialB"), links.socialB}})
        if (!address.empty())
            rightToLeft.push_back(createRoundButton(sprite, handlerOf(this, &MainMenu::followLink), address));

    // `edge` is the right edge of the next button. Starting from 500, a button 80 wide is centred
    // at 460, and with a gap of 10 the next one ends at 410.
    float edge = rightBorder() - side;
    for (QVBaseObject* button : rightToLeft) {
        button->setX(edge - button->w2());
        edge = button->borderLeft() - innerSide;
        driftInAndFlash(*button, false);
    }
}

void MainMenu::startGame(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.05f)) return;
    goTo("saveSlot");
    // The mark is written only while it still reads 0, so later starts leave the storage alone.
    if (QVLocalStorage::getGlobalFloat("gameStartedFirstTime") == 0.f)
        QVLocalStorage::setGlobalFloat("gameStartedFirstTime", 1.f);
}

void MainMenu::creditsMenu(const QVUIInteraction& interaction) {
    if (interaction.pressButton(roundButtonSwell)) goTo("credits");
}

void MainMenu::followLink(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(roundButtonSwell)) return;
    // It stays swollen while the page opens.
    if (interaction.parentObj) interaction.parentObj->ScaleBtn(roundButtonSwell, 10.f);
    // Logged before the page opens, since opening it can send the game to the background.
    Analytics::LogEvent("UI - Social Media", false, {"social media", interaction.stringVal});
    engine::application::openUrl(interaction.stringVal);
}

// Acts on the release of a touch on the logo. Taps are counted only until the console has been
// enabled.
void MainMenu::showDevMenu(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    _vnum->setVisible(true);
    if (!_debugEnabled) ++_devMenuTap;
}

// Only 1 counts as a yes. Any other answer clears the tap count, so the counting starts over.
void MainMenu::confirmDevMenu(int confirm) {
    _debugEnabled = confirm == 1;
    if (_debugEnabled) {
        GE_Main::instance->makeDebugConsole();
    } else {
        _devMenuTap = 0;
    }
}

void MainMenu::QuitGame(const QVUIInteraction& interaction) {
    if (interaction.pressButton(roundButtonSwell)) goBack(interaction);
}

void MainMenu::manageTeam(const QVUIInteraction& interaction) {
    if (interaction.isUp()) goTo("manageTeam");
}

void MainMenu::openDisplaySettings(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    // The same button works as a toggle: a second release discards the popup and leaves without
    // building another.
    if (_displaySettings) return discard(_displaySettings);
    _displaySettings = createCustomObject<UIO_DisplaySettings>("Display settings popup");
    _displaySettings->createDisplaySettingsPopup();
    _displaySettings->object().setPosition(Vec3(0.f));
}

void MainMenu::goBackHandler() {
    // The back key closes one thing at a time, the display settings before a confirmation. Since
    // the quit question is itself a confirmation, a second press answers it with -1 and closes it
    // instead of quitting.
    if (_displaySettings) return _displaySettings->Close(QVUIInteraction::release());
    if (_confirmationBox) return closeConfirmation(QVUIInteraction::release(-1));
    createConfirmationPopup("QUIT GAME", "Really quit playing BRAXO?", "QUIT", confirmQuit, "CANCEL", {}, true, false);
}

// Ignores its argument: it is handed over only as the action of the QUIT button, while CANCEL gets
// an empty one.
void MainMenu::confirmQuit(int) {
    engine::application::quit();
}

void MainMenu::update() {
    if (_displaySettings) _displaySettings->update();
    // Popups end just above the button, which would peek out under their bottom frames.
    if (_start) _start->object().setActive(!popupIsOpen());
    UI_Screen_BaseBRAXOMenuScreen::update();
}

// A new kind of popup has to be added to this test, or the start button would stay visible beneath
// it.
bool MainMenu::popupIsOpen() const {
    return isOpenOptionsMenu || _displaySettings || _confirmationBox || _newUnlockBox ||
           UI_MenuSystem::instance->modalPopup;
}

bool MainMenu::handleMoved(Vec3 tVec, Vec3 tPosition) {
    // The popup gets the drag first, but the base class gets it too, and its answer is the one
    // returned.
    if (_displaySettings) _displaySettings->handleMoved(tVec, tPosition);
    return UI_Screen_BaseBRAXOMenuScreen::handleMoved(tVec, tPosition);
}

bool MainMenu::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    if (_displaySettings) _displaySettings->handleMouseWheel(wDelta, mousePosition);
    return false;
}
