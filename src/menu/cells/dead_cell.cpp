/*
 * Builds a popup for a dead hero whose model the player can spin, and a free-revive version with
 * an offer laid out on its button. BuildDeadPanel makes the frame, model and button, stacks the
 * dividers, message and title bar up from the button, and then does the lift, plinth and drag
 * area, which depend on that title bar. These steps share the stored frame, button, hero and
 * title, so their order matters. Afterwards heroDrag switches spinning on and off, RotateHero
 * applies the moves while it is on, and update gives the hero his fallen look once.
 */
#include "menu/cells/dead_cell.hpp"

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/mesh_util.hpp"
#include "heroes/hero.hpp"
#include "menu/layout.hpp"
#include "menu/widgets/panel.hpp"
#include "screens/common/unit_display.hpp"

using namespace layout;

namespace {

constexpr float modelScale = 4.f;
constexpr Vec3 modelFeet{0.f, -20.f, -150.f};
constexpr float messageHeight = 100.f;

}  // namespace

void UIO_BaseDeadCell::BuildDeadPanel(std::shared_ptr<GE_HeroDataFile> inHeroData, std::string_view midTitle,
                                      std::string_view message, Color baseColor, Color underlayColor,
                                      QVUIInteraction::Handler inCallbackYes, std::string_view yesBtnText,
                                      std::string_view stringReturnVal, int intReturnVal) {
    // A null record leaves the cell without a frame, button or model; update and RotateHero then
    // have nothing to do for the hero, because both test _deadHero.
    if (!inHeroData) return;
    heroData = std::move(inHeroData);
    const Popup look{
        .sprite = names::sprite("gFrame"), .size = {700.f, 500.f}, .color = baseColor, .underlay = underlayColor};
    _frame = &pin(&createPopup(*_uiScreen, "Unlock Frame", look), *this);
    setW(_frame->w());
    setH(_frame->h());
    createHeroModel();

    _btnYes = _uiScreen->createFittedLabeledRectangularBtn(
        yesBtnText, orange, labelBlue, _frame, false, QVUIScreenBase::_paddingSide, 1.f, BRAXOAssets::font_heading);
    pin(_btnYes.get(), *_frame, {0.f, _btnYes->h2() - _frame->h2() + innerVertical, -10.f});
    _uiScreen->setObjectInteraction(_btnYes, interactionPhase::all, std::move(inCallbackYes),
                                    BRAXOAssets::sfx().sfx_uiPositive, 1.1f, std::string(stringReturnVal),
                                    intReturnVal);

    createMessage(message, midTitle, baseColor);
    // Needs the title bar from createMessage, and comes before the plinth so that the disc is set
    // for the hero's final position.
    liftAboveTitle();
    if (_deadHero) unit_display::standOnPlinth(*_uiScreen, *_frame, *_deadHero, true);
    createDragArea();
}

void UIO_BaseDeadCell::liftAboveTitle() {
    if (!_deadHero || !_midSectionTitle) return;
    // A slumped pose reaches lower than a standing one; keep every part of him and his disc clear of the name band.
    const engine::Bounds shown = engine::visibleBounds(_deadHero->object());
    const float floor =
        _midSectionTitle->borderTop() + innerVertical + unit_display::plinthDrop * (shown.max.y - shown.min.y);
    const float lowest = shown.min.y;
    // This step only raises him: with the floor at 10 and his lowest point at -30 he goes up by
    // 40, while at 15 he stays. The height limit is applied again afterwards, as the lift may have
    // taken his top past it.
    if (lowest < floor) _deadHero->setY(_deadHero->y() + floor - lowest);
    keepBelow(*_deadHero, _frame->borderTop() - innerVertical);
}

void UIO_BaseDeadCell::createHeroModel() {
    _deadHero = _uiScreen->createTypedObjectFromPrefab<GE_BaseHero>(
        BRAXOAssets::instance->getHeroTransformByName(heroClassName(heroData->heroClass)));
    if (!_deadHero) return;
    _deadHero->isInUI = true;
    _deadHero->datafile = heroData;
    _deadHero->initEquipment();

    SceneObject& model = pin(_deadHero.get(), *_frame, modelFeet).object();
    model.setLocalScale(modelScale);
    model.rotate({0.f, 180.f, 0.f});
    model.rotate({15.f, 0.f, 0.f});
    model.rotate({0.f, -35.f, 0.f});
    if (_deadHero->hitBox) _deadHero->hitBox->setEnabled(false);
    model.setLayerRecursively(engine::Layer::QVUI);
    _deadHero->showKnockedOut();
    // So that it takes its pose from the first frame.
    _deadHero->update();
    keepBelow(*_deadHero, _frame->borderTop() - innerVertical);
}

void UIO_BaseDeadCell::createMessage(std::string_view message, std::string_view title, Color color) {
    // Stacked upward from the button, which must already exist. If the lower divider's top is at
    // -100, the upper one is centred at 0, the message goes midway between the two centres, and
    // the title bar sits on the upper one.
    const QVBaseObject& bottom = addDivider(*_uiScreen, *_frame, "Bottom Divider", _frame->w(), color,
                                            {0.f, _btnYes->lBorderTop() + innerVertical, -1.f});
    const QVBaseObject& top = addDivider(*_uiScreen, *_frame, "Top Divider", _frame->w(), color,
                                         {0.f, bottom.lBorderTop() + messageHeight, -1.f});
    addText(*_uiScreen, *_frame, "heroDeadMessage", message,
            paragraph(body(BRAXOAssets::gcol_uiRed), _frame->w() - 20.f), {0.f, (top.ly() + bottom.ly()) / 2.f, -1.f});
    _midSectionTitle = &addTitleBar(*_uiScreen, *this, *_frame, title, color, top.borderTop());
}

void UIO_BaseDeadCell::createDragArea() {
    const float bottom = _midSectionTitle->lBorderTop();
    const float top = _frame->h2() - _frame->titleBarHeight();
    QVBaseObject& area =
        addSprite(*_uiScreen, *_frame, names::sprite("gWhiteSquare"), {0.f, (top + bottom) / 2.f, -25.f});
    // Not `setVisible`, which would take its touches away too.
    area.object().get<engine::MeshRenderer>()->setEnabled(false);
    // Stretches the sprite over the space between the middle title and the top of the frame. A
    // space from -40 to 220 is 260 high and centred on 90; a sprite 10 high then needs a scale of
    // 26.
    area.object().setLocalScale({_frame->w() / area.w(), (top - bottom) / area.h(), 1.f});
    _uiScreen->setObjectInteraction(&area, interactionPhase::all, handlerOf(this, &UIO_BaseDeadCell::heroDrag));
}

void UIO_BaseDeadCell::update() {
    QVBaseObject::update();
    // Once the hero has dressed, which he does at his start, after the panel was built.
    if (_deadHero && !std::exchange(_heroGreyed, true)) unit_display::showFallen(*_deadHero);
}

void UIO_BaseDeadCell::heroDrag(const QVUIInteraction& uiInteraction) {
    // A release far from the press leaves the drag on.
    if (uiInteraction.isDown()) _heroDrag = true;
    if (uiInteraction.isUp()) _heroDrag = false;
}

void UIO_BaseDeadCell::RotateHero(Vec3 tVec) {
    if (_heroDrag && _deadHero) _deadHero->object().rotate({0.f, -tVec.x, 0.f});
}

void UIO_UnlockReviveCell::initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData,
                                        QVUIInteraction::Handler inCallbackYes) {
    if (!inHeroData) return;
    GE_GameData::GenerateNewBulletinSeeds();
    // Made before the record is moved into BuildDeadPanel, after which inHeroData can no longer be
    // read.
    const std::string title = engine::toUpper(inHeroData->heroName) + " IS DEAD";
    BuildDeadPanel(std::move(inHeroData), title, GE_GameData::GetRandomFreeReviveMessage(), BRAXOAssets::gcol_uiRed,
                   BRAXOAssets::gcol_deepRed, std::move(inCallbackYes), "", "", -1);

    constexpr Vec3 onButton{0.f, 0.f, -1.f};
    QVSpriteString& offer = addText(*_uiScreen, *_btnYes, "gemCost", "FREE REVIVE", subHeading(labelBlue), onButton);
    QVBaseObject& gem = addSprite(*_uiScreen, *_btnYes, names::sprite("gGemIcon"), onButton);
    QVSpriteString& cost = addText(*_uiScreen, *_btnYes, "gemCost", "x0", rightAligned(heading(labelBlue)), onButton);
    // Centres offer, gem and price as one row. Widths of 200, 30 and 50 plus the gap of 20 give a
    // half span of 150, so the offer goes to -150 and the price to 145. The gem comes last, as its
    // place follows from the price's left border.
    const float halfSpan = (offer.w() + 20.f + gem.w() + cost.w()) / 2.f;
    offer.setLx(-halfSpan);
    cost.setLx(halfSpan - 5.f);
    gem.setX(cost.borderLeft() - gem.w2() - 2.f);
}
