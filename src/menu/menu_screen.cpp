/*
 * Builds the title bar shared by the menu screens and reports the room it leaves. The back button
 * comes first: the title, the purse and the skill points are placed from it, and all of them hang
 * under one container that is dropped and rebuilt as a whole. Purse and skill points are optional,
 * so the methods that update, show or hide them do nothing where they were not made.
 */
#include "menu/menu_screen.hpp"

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "menu/cells/dead_cell.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/currency_clip.hpp"

using namespace layout;
using MenuScreen = UI_Screen_BaseBRAXOMenuScreen;

namespace {

constexpr float backButtonDepth = -200.f;
constexpr float currencyDepth = -25.f;
constexpr float currencyInset = 6.f;
constexpr float skillLabelGap = 5.f;
/// The back button's touch area takes in the title, and then some.
constexpr float backTouchFactor = 1.8f;

void setShown(const QVBaseObject* object, bool shown) {
    if (object) object->object().setActive(shown);
}

}  // namespace

// A drag moves the music slider and, while a popup of the right type is open, turns the hero in
// it. The result is false in either case.
bool MenuScreen::handleMoved(Vec3 tVec, Vec3 tPosition) {
    dragMusicSlider(tPosition.x);
    if (auto* cell = dynamic_cast<UIO_BaseDeadCell*>(_newUnlockBox.get())) cell->RotateHero(tVec);
    return false;
}

void MenuScreen::createBaseElementsWithScreenTitle(std::string_view inScreenTitle, bool showMoneyObjects,
                                                   bool showSkillPoints) {
    // Makes a second call replace the title bar instead of adding another.
    discard(baseElementContainer);
    UI_MenuSystem::instance->CreateBG();
    baseElementContainer = createCustomObject("BaseEelementContainer");
    baseElementContainer->LPZ();

    // Must come before the other two, which read the back button's y.
    createBackButtonAndTitle(inScreenTitle);
    if (showMoneyObjects) createCurrencyDisplay();
    if (showSkillPoints) createSkillPointDisplay();
}

void MenuScreen::createBackButtonAndTitle(std::string_view title) {
    _btnBack = createSpriteIn(baseElementContainer, names::sprite("gBtnBack"));
    QVBaseObject& back = *_btnBack;
    back.object().setPosition(
        {leftBorder() + back.w2() + _paddingSide, topBorder() - back.h2() - _paddingVertical, backButtonDepth});

    _screenTitle = createTextIn(baseElementContainer, "screenTitle", title, heading(blue));
    _screenTitle->setX(back.borderRight() + 20.f);
    _screenTitle->setY(back.y());

    // Measured from the button's left edge to the title's end, then enlarged. With the button
    // starting at 20 and the title ending at 220, the area is 360 wide. It grows to the right
    // only, while the height grows evenly about the button's middle.
    const float touchWidth = backTouchFactor * (_screenTitle->x() + _screenTitle->w() - back.borderLeft());
    const float touchHeight = backTouchFactor * back.h();
    setObjectInteraction(&back, interactionPhase::all, handlerOf(this, &MenuScreen::goBack),
                         engine::Rect{back.borderLeft(), back.y() - touchHeight / 2.f, touchWidth, touchHeight},
                         BRAXOAssets::sfx().sfx_uiNegative);

    // Set up after the touch area, which is computed from the places where the button and title
    // come to rest.
    UI_Transition_Item::TemplateTextSlide(_screenTitle->object());
    back.object().add<UI_Transition_Item>().SetFadeMove();
    UI_Transition_Item::TemplateButton(back.object(), false, 0.6f);
}

void MenuScreen::createCurrencyDisplay() {
    _currencyClip = &pin(createCustomObject<UIO_CurrencyClip>("currencyClip"), *baseElementContainer);
    _currencyClip->object().setPosition({rightBorder() - _paddingSide - currencyInset, _btnBack->y(), currencyDepth});
    _currencyClip->setCurrencyDisplay(GE_GameData::getNumHeroCoins(), GE_GameData::getNumGems(), false, false);
    UI_Transition_Item::TemplatePanelContent(UI_Transition_Item::eDir::rt, {&_currencyClip->object()});
}

void MenuScreen::createSkillPointDisplay() {
    _skillCircle = createSpriteIn(baseElementContainer, names::sprite("gSkillPointsCircle"));
    _skillCircle->setX(rightBorder() - _skillCircle->w2() - _paddingSide);
    _skillCircle->setY(_btnBack->y());
    // Both texts stay empty until `setSkillPoints` fills them.
    _skillPoints = &addText(*this, *_skillCircle, "skillPoints", "", centred(heading()));
    _skillTitle = &addText(*this, *_skillCircle, "skillLabel", "", rightAligned(heading()));
    _skillTitle->setX(_skillCircle->borderLeft() - skillLabelGap);

    UI_Transition_Item::TemplatePanelContent(UI_Transition_Item::eDir::rt, {&_skillCircle->object()});
    _skillCircle->object().add<UI_Transition_Item>().SetFadeMove();
}

// The title's end bounds the room on the left, and whichever of purse and skill points reaches
// further in bounds it on the right. With neither, it runs to the screen's edge.
std::optional<MenuScreen::TitleBarRoom> MenuScreen::freeTitleBar() const {
    if (!_screenTitle || !_btnBack || !baseElementContainer) return std::nullopt;
    float right = rightBorder();
    // Both slide in from the right, so they are measured where they will stop.
    if (_currencyClip) right = rightBorder() - _paddingSide - currencyInset + _currencyClip->lBorderLeft();
    if (_skillCircle) {
        const float label = _skillTitle ? _skillTitle->w() + skillLabelGap : 0.f;
        // With the border at 960, a side padding of 20, a circle 80 wide and a label 200 wide plus
        // its gap of 5, the room ends at 655.
        right = std::min(right, rightBorder() - _paddingSide - _skillCircle->w() - label);
    }
    return TitleBarRoom{_screenTitle->x() + _screenTitle->w(), right, _btnBack->borderBottom()};
}

void MenuScreen::goBack(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.1f)) goBackHandler();
}

void MenuScreen::UpdateCurrency(int inCoins, int inGems) {
    if (_currencyClip) _currencyClip->UpdateCurrency(inCoins, inGems);
}

void MenuScreen::setSkillPoints(int inSkillPoints) {
    // The number and its label are made together, so this one test covers both.
    if (!_skillPoints) return;
    // From 100 on the number has three digits and takes the subheading font, as it has to sit
    // within the circle.
    const std::string_view font = inSkillPoints < 100 ? BRAXOAssets::font_heading : BRAXOAssets::font_subHeading;
    _skillPoints->setString(std::to_string(inSkillPoints), font, white);
    _skillTitle->setString("SKILL POINTS: ", BRAXOAssets::font_heading, white);
}

void MenuScreen::showCurrency() {
    setShown(_currencyClip, true);
}

void MenuScreen::hideCurrency() {
    setShown(_currencyClip, false);
}

void MenuScreen::showSkillPoints() {
    setShown(_skillCircle, true);
}

void MenuScreen::hideSkillPoints() {
    setShown(_skillCircle, false);
}

// What is left under the title bar, or 0 before the back button exists.
float MenuScreen::GetFullPanelHeight() const {
    return _btnBack ? height() - _btnBack->h() - 2.f * _paddingVertical - _innerPaddingVertical : 0.f;
}

float MenuScreen::GetPanelHalfWidth() const {
    // Each of two columns gives up half the gap between them. At a width of 1000, with 20 at the
    // sides and a gap of 10, a column is 475: two of them and the gap fill the 960 between the
    // sides.
    return width() * 0.5f - _paddingSide - _innerPaddingSide * 0.5f;
}

float MenuScreen::GetPanelThirdWidth() const {
    return (width() - 2.f * _paddingSide - _innerPaddingSide) * 0.333f;
}

// The holder takes over the button's size, so code that lays out the holder gets the measures of
// what is seen.
void MenuScreen::adoptButton(QVBaseObject& holder, QVBaseObject& button) {
    pin(&button, holder);
    holder.setW(button.w());
    holder.setH(button.h());
}
