/*
 * Builds the popups that announce a weapon, armour or skill points for a hero. Each initGridCell
 * has BuildUnlockPanel set up the shared layout, the item popups by way of announceItem, and then
 * adds its own picture, texts or numbers. The layout grows from the bottom: the footer fixes the
 * lower divider, the portrait row stands on it, and the middle title bar tops the row. The
 * picture, footer and info helpers read positions back from those parts, so they may be called
 * only after BuildUnlockPanel has returned true.
 */
#include "menu/cells/unlock_cell.hpp"

#include <glm/matrix.hpp>

#include "data/code_names.hpp"
#include "data/hero_record.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/tools.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"
#include "menu/unit_facts.hpp"
#include "menu/widgets/panel.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;
using Handler = QVUIInteraction::Handler;

namespace {

constexpr float portraitMargin = 5.f;
constexpr float classNameWidth = 150.f;
/// In front of the frame.
constexpr float contentDepth = -1.f;

/// Gives the armour one mesh of all its pieces, each where it would sit on a wearer.
void mergePieces(GE_BaseArmour& armour) {
    auto& whole = armour.object().add<engine::MeshRenderer>();
    // Takes each piece from world space into the armour's own, so the merged mesh follows the
    // armour when showModel moves and turns it. With the armour at x = 10 and a piece at x = 12,
    // both unrotated and unscaled, the piece lands at 2.
    const engine::Mat4 toArmour = glm::inverse(armour.object().worldMatrix());
    for (const Ref<engine::MeshRenderer>& piece : armour.meshPieces) {
        whole.ownMesh().append(*piece->sharedMesh(), toArmour * piece->object().worldMatrix());
        // Set again for each piece, so without an armourMaterial the last piece's material covers
        // the whole mesh.
        whole.setSharedMaterial(armour.armourMaterial ? armour.armourMaterial : piece->sharedMaterial());
        piece->setEnabled(false);
    }
    whole.castsShadows = whole.receivesShadows = false;
}

}  // namespace

bool UIO_BaseUnlockCell::BuildUnlockPanel(std::shared_ptr<GE_HeroDataFile> inHeroData, std::string_view topTitle,
                                          std::string_view midTitle, Color baseColor, Color underlayColor,
                                          Handler inCallbackYes, std::string_view stringReturnVal, int intReturnVal,
                                          Handler inCallbackNo) {
    if (!inHeroData) return false;
    heroData = std::move(inHeroData);
    const std::string title = topTitle.empty() ? "" : engine::toUpper(heroData->heroName);
    const Popup look{.sprite = topTitle.empty() ? names::sprite("gFrame") : names::sprite("gFrameWithTitle"),
                     .title = title,
                     .size = {700.f, 500.f},
                     .color = baseColor,
                     .underlay = underlayColor};
    _frame = &pin(&createPopup(*_uiScreen, "Unlock Frame", look), *this);
    _frame->centerTextHorizontally();
    setW(_frame->w());
    setH(_frame->h());
    createFooter(baseColor, std::move(inCallbackYes), stringReturnVal, intReturnVal, std::move(inCallbackNo));

    const std::string_view portrait = cellPortraitOf(heroData->heroClass);
    // By now the frame and footer exist, but no middle title bar or portrait row. Callers have to
    // stop on false, since the geometry helpers dereference parts that are made further down.
    if (portrait.empty()) {
        engine::log::error("#### ERROR: bad hero class type");
        return false;
    }
    createPortraitRow(portrait, midTitle, baseColor);
    addIntros();
    return true;
}

void UIO_BaseUnlockCell::createFooter(Color color, Handler onView, std::string_view stringVal, int intVal,
                                      Handler onClose) {
    QVUIScreenBase& screen = *_uiScreen;
    // The upper right corner, as the frame's origin is its centre: (350, 250) for a frame of 700
    // by 500. A button 60 high then gets y = 30 - 250 + innerVertical, which leaves innerVertical
    // free beneath it.
    const Vec2 corner{_frame->w2(), _frame->h2()};
    _btnYes = screen.createLabeledRectangularBtn("VIEW", orange, labelBlue, false, 1.f, 1.f, BRAXOAssets::font_heading);
    QVBaseObject& view = *_btnYes;
    pin(&view, *_frame, {corner.x - view.w2() - innerSide, view.h2() - corner.y + innerVertical, -10.f});
    screen.setObjectInteraction(&view, interactionPhase::all, std::move(onView), BRAXOAssets::sfx().sfx_uiPositive,
                                1.5f, std::string(stringVal), intVal);

    _btnNo = &addSprite(screen, *_frame, names::sprite("gBtnClose"));
    _btnNo->object().setLocalPosition({corner.x - _btnNo->w2(), corner.y - _btnNo->h2(), view.lz()});
    screen.setObjectInteraction(_btnNo, interactionPhase::all, std::move(onClose), BRAXOAssets::sfx().sfx_uiNegative,
                                2.f);

    addUprightDivider(screen, *_frame, "View Divider", view.h() + 2.f * innerVertical, color,
                      {view.lBorderLeft() - innerSide, view.ly(), contentDepth});
    _dividerBottom = &addDivider(screen, *_frame, "Bottom Divider", _frame->w(), color,
                                 {0.f, view.lBorderTop() + innerVertical, contentDepth});
}

void UIO_BaseUnlockCell::createPortraitRow(std::string_view portraitSprite, std::string_view midTitle, Color color) {
    QVUIScreenBase& screen = *_uiScreen;
    QVBaseObject& portrait = addSprite(screen, *_frame, portraitSprite);
    // Scaled first, because the sizes and borders read below depend on the scale.
    portrait.object().setLocalScale(0.8f);
    // Leaves a margin above and below the portrait. If the lower divider's top is at -180 and the
    // scaled portrait is 100 high, the middle is -180 + 50 + 5 = -125, the portrait's top -75 and
    // the upper divider's centre -70.
    const float middle = _dividerBottom->lBorderTop() + portrait.h2() + portraitMargin;
    portrait.object().setLocalPosition({portrait.w2() - _frame->w2() + portraitMargin, middle, contentDepth});
    screen.setNotificationOnObject(&portrait, heroData->getNumUnspentSkillPoints(), false, true);

    const QVBaseObject& top = addDivider(screen, *_frame, "Top Divider", _frame->w(), color,
                                         {0.f, portrait.lBorderTop() + portraitMargin, contentDepth});
    _midSectionTitle = &addTitleBar(screen, *this, *_frame, midTitle, color, top.borderTop());

    const float rowHeight = top.ly() - _dividerBottom->ly();
    const QVBaseObject& besidePortrait =
        addUprightDivider(screen, *_frame, "Portrait Divider", rowHeight, color,
                          {portrait.lBorderRight() + portraitMargin, middle, contentDepth});
    _dividerClass = &addUprightDivider(screen, *_frame, "Class Divider", rowHeight, color,
                                       {besidePortrait.lBorderRight() + classNameWidth, middle, contentDepth});
    addText(screen, *_frame, "HeroClass", engine::toUpper(heroClassName(heroData->heroClass)),
            centred(subHeading(blue)), {(besidePortrait.lx() + _dividerClass->lx()) / 2.f, middle, contentDepth});
}

void UIO_BaseUnlockCell::addIntros() {
    UI_Transition_Item::TemplateButton(_btnYes->object(), true, 0.3f);
    UI_Transition_Item::TemplateButton(_btnNo->object(), true, 0.4f);
    for (const QVSpriteString* title : {_frame->objTitle(), _midSectionTitle->objTitle()})
        if (title) UI_Transition_Item::TemplateTextSlide(title->object());
}

// Runs from the top of the middle title bar to the underside of the frame's own. With a half
// height of 250, a frame title bar of 40 and the middle bar's top at -10 it is 220, which puts
// pictureMiddle at 100.
float UIO_BaseUnlockCell::pictureHeight() const {
    return _frame->h2() - _frame->titleBarHeight() - _midSectionTitle->lBorderTop();
}

float UIO_BaseUnlockCell::pictureMiddle() const {
    return _midSectionTitle->lBorderTop() + pictureHeight() / 2.f;
}

// Midway between the lower divider and the frame's lower edge: a divider at -170 in a frame 500
// high gives (-170 - 250) / 2 = -210.
float UIO_BaseUnlockCell::footerLine() const {
    return (_dividerBottom->ly() - _frame->h2()) / 2.f;
}

Vec2 UIO_BaseUnlockCell::infoCentre() const {
    return {(_dividerClass->lx() + _frame->w2()) / 2.f, _dividerClass->ly()};
}

bool UIO_BaseUnlockCell::announceItem(std::shared_ptr<GE_HeroDataFile> hero, std::string_view itemName,
                                      std::string_view description, Handler onView, Handler onClose) {
    if (!hero) return false;
    // Read before the hero is moved away in the call below.
    const int heroClass = static_cast<int>(hero->heroClass);
    if (!BuildUnlockPanel(std::move(hero), "", engine::toUpper(itemName) + " - AVAILABLE!", blue, deepBlue,
                          std::move(onView), itemName, heroClass, std::move(onClose)))
        return false;

    QVBaseObject& burst = addSprite(*_uiScreen, *_frame, names::sprite("gCellBurst"), {0.f, pictureMiddle(), 1.f});
    burst.object().setLocalScale({_frame->w() / burst.w(), pictureHeight() / burst.h(), 1.f});
    addText(*_uiScreen, *_frame, "weaponDescription", description,
            paragraph(body(blue), _frame->w2() - _dividerClass->lx() - 20.f), Vec3(infoCentre(), contentDepth));
    return true;
}

void UIO_BaseUnlockCell::showModel(SceneObject& model, Vec3 eulerAngles) {
    model.setActive(true);
    model.setLayerRecursively(engine::Layer::QVUI);
    model.setParent(&_frame->object());
    model.setEulerAngles(eulerAngles);
    // The fit has to see the final rotation and a zero position, because the centre it returns is
    // used below as an offset to cancel.
    model.setLocalPosition(Vec3(0.f));
    const Vec3 centre = QVTools::Fit3DModelToFrame(model, 0.8f * _frame->w(), 0.7f * pictureHeight(), true);
    // A deep model comes further forward, so that the popup's underlay does not cut into it.
    const float behindOrigin = engine::visibleBounds(model).max.z - model.position().z;
    // A centre of (12, 30) with the picture's middle at 100 gives (-12, 70). The model comes
    // forward by at least 50: one reaching 30 behind its origin goes to -50, one reaching 80 to
    // -80, where its back just meets the frame's plane.
    model.setLocalPosition({-centre.x, pictureMiddle() - centre.y, -std::max(50.f, behindOrigin)});
}

// inWeapon must not be null, since its texts are read before the hero is checked. When the panel
// cannot be built, the weapon's object is left as it was; otherwise it becomes a child of the
// frame.
void UIO_UnlockWeaponCell::initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseWeapon* inWeapon,
                                        Handler inCallbackYes, Handler inCallbackNo) {
    if (!announceItem(std::move(inHeroData), inWeapon->weaponName, inWeapon->weaponDescription,
                      std::move(inCallbackYes), std::move(inCallbackNo)))
        return;
    showModel(inWeapon->object(), {270.f, 90.f, 10.f});

    const Vec3 lineStart{10.f - _frame->w2(), footerLine(), contentDepth};
    const DamageLook look = damageLookOf(*inWeapon);
    const QVSpriteString& label =
        addText(*_uiScreen, *_frame, "weaponDescription", "DAMAGE:", heading(blue), lineStart);
    QVBaseObject& icon = addSprite(*_uiScreen, *_frame, look.icon, lineStart);
    icon.setX(label.borderRight() + icon.w2() + 10.f);
    icon.object().setLocalScale(1.33f);
    addText(*_uiScreen, *_frame, "weaponDamage", engine::toText(inWeapon->dps()), heading(look.color), lineStart)
        .setLx(icon.lBorderRight() + 5.f);
}

void UIO_UnlockArmourCell::initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseArmour* inArmour,
                                        Handler inCallbackYes, Handler inCallbackNo) {
    if (!announceItem(std::move(inHeroData), inArmour->armourName, inArmour->armourDescription,
                      std::move(inCallbackYes), std::move(inCallbackNo)))
        return;
    // Done only once the panel stands, so that a failed one leaves the pieces alone, and before
    // showModel, which measures what is visible.
    mergePieces(*inArmour);
    showModel(inArmour->object(), {0.f, 180.f, 0.f});
}

void UIO_UnlockSkillCell::initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, Handler inCallbackYes,
                                       Handler inCallbackNo) {
    // The record is copied here, not moved: other arguments of the same call read it, and the
    // order in which arguments are evaluated is not fixed.
    if (!inHeroData || !BuildUnlockPanel(inHeroData, engine::toUpper(inHeroData->heroName),
                                         "NEW SKILL POINTS AVAILABLE", blue, deepBlue, std::move(inCallbackYes), "",
                                         static_cast<int>(inHeroData->heroClass), std::move(inCallbackNo)))
        return;
    QVUIScreenBase& screen = *_uiScreen;
    addText(screen, *_frame, "skillDescription",
            "Has earned some skill points!\n\nThey can be used to improve his power ups and abilities, turning him "
            "into an unstoppable killing machine and potential 'Employee of the Month'!",
            paragraph(subHeading(blue), _frame->w() - 20.f), {0.f, pictureMiddle(), contentDepth});

    QVBaseObject& circle = pin(screen.createSkillCircle(heroData->getNumUnspentSkillPoints(), 1.f), *_frame,
                               Vec3(infoCentre(), contentDepth));
    // The circle is made first because its width decides how far the label moves left. A circle 40
    // wide shifts it by 32.5, and the circle then goes to the right of the text.
    const QVSpriteString& label =
        addText(screen, *_frame, "SkillText", "SKILL POINTS: ", wrapped(centred(heading()), _frame->w() - 60.f),
                {infoCentre().x - (circle.w() + 25.f) / 2.f, infoCentre().y, contentDepth});
    circle.setX(label.borderRight() + 50.f);

    // Keeps to the left of the footer, away from the VIEW button: in a frame 700 wide the text
    // starts at -340 and wraps at a width of 490.
    addText(screen, *_frame, "redCircleDescription",
            "[See the number on the portrait? That means your hero has skill points to spend]",
            wrapped(midHeight(body(blue)), 0.7f * _frame->w()), {10.f - _frame->w2(), footerLine(), contentDepth});
}
