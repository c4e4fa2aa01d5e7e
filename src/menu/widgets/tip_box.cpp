/*
 * Builds the tip's popup from the outside in: the panel with its title, the name beside it, the
 * close button at the bottom and the body in the space left between. The button must be made
 * before the body, because its upper edge sets the body's lower limit. The box lives until the
 * button is released, which resumes the game and destructs it.
 */
#include "menu/widgets/tip_box.hpp"

#include "battle/game_controller.hpp"
#include "menu/layout.hpp"
#include "menu/widgets/panel.hpp"

using namespace layout;

void UIO_TipBox::setTip(std::string_view inUnlockType, std::string_view inUnlockName, std::string_view inBody,
                        std::string_view inIcon) {
    // The name follows the dash as a text of its own, so that it can have its own colour. The dash
    // also keeps the title from being empty, and the panel makes no title object for an empty one.
    const std::string title = std::string(inUnlockType) + " - ";
    UIO_SlicedPanel& panel =
        pin(&createPopup(*_uiScreen, "Tip Panel", {.title = title, .size = {600.f, 280.f}}), *this);
    // The frame round the panel counts.
    _w = panel.w() + QVUIScreenBase::_paddingSide;
    _h = panel.h() + QVUIScreenBase::_paddingVertical;

    QVSpriteString& towerName = addText(*_uiScreen, panel, "tipName", inUnlockName, heading(BRAXOAssets::gcol_uiTeal));
    towerName.setX(panel.objTitle()->borderRight() + 15.f);
    towerName.setLy(panel.objTitle()->ly());

    createBody(panel, createCloseButton(panel).lBorderTop() + innerVertical, inBody, inIcon);
}

QVBaseObject& UIO_TipBox::createCloseButton(UIO_SlicedPanel& panel) {
    QVBaseObject* button =
        _uiScreen->createFittedLabeledRectangularBtn("CLOSE", orange, labelBlue, &panel, false, 2.f * innerSide);
    // Puts the button's lower edge innerVertical above the panel's.
    pin(button, panel, {0.f, button->h2() - panel.h2() + innerVertical, -10.f});
    // All phases are reported, and closeTip picks out the release.
    _uiScreen->setObjectInteraction(button, interactionPhase::all, handlerOf(this, &UIO_TipBox::closeTip),
                                    BRAXOAssets::sfx().sfx_uiNegative, 1.25f);
    return *button;
}

void UIO_TipBox::createBody(UIO_SlicedPanel& panel, float bottom, std::string_view words, std::string_view icon) {
    QVUIScreenBase& screen = *_uiScreen;
    // On a panel 600 wide, a top of 90 and a bottom of -70 give a side of 160 and a middle of 10.
    // The square then ends at 160 - 300 = -140 with the icon at -220, and the words run from -130
    // over 600 - 160 - 20 = 420 to 290, which leaves 10 free at both ends.
    const float top = panel.h2() - panel.titleBarHeight();
    const float middle = (top + bottom) / 2.f;
    // The icon gets a square on the left.
    const float side = top - bottom;
    const float squareRight = side - panel.w2();

    addDivider(screen, panel, "Top Divider", panel.w(), blue, {0.f, top, 0.f});
    addDivider(screen, panel, "Bottom Divider", panel.w(), blue, {0.f, bottom, 0.f});
    addUprightDivider(screen, panel, "Side Divider", side, blue, {squareRight, middle, 0.f});
    addSprite(screen, panel, icon, {squareRight - side / 2.f, middle, -1.f}).object().setLocalScale(1.5f);
    addText(screen, panel, "description", words, wrapped(midHeight(body(blue)), panel.w() - side - 20.f),
            {squareRight + 10.f, middle, -1.f});
}

void UIO_TipBox::closeTip(const QVUIInteraction& uiInteraction) {
    if (!uiInteraction.isUp()) return;
    GE_Main::instance->resumeGame();
    // Comes last, so that nothing of the box is used after it.
    destruct();
}
