/*
 * Runs the team screen as a whole: opening and closing it, choosing its first view, going back,
 * clearing up, and passing drags and the wheel on to the list or the model. The custom input, read
 * once in createScreenArrangement, tells where the player came from and decides both the first
 * view and the way back. Each view begins with clearSubSectionItems, so at most one stands at a
 * time. Scrolling is spread over frames: input feeds _scroll, and update() applies it to the top
 * row.
 */
#include "screens/team/manage_team.hpp"

#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "heroes/hero.hpp"
#include "menu/lists/vertical_item_list.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/hero_grid_cell.hpp"
#include "screens/mission_view.hpp"
#include "screens/team/skill_node.hpp"

using namespace layout;
using ManageTeam = UI_Screen_ManageTeam;

namespace {

constexpr float wheelSpeed = 16.f;
/// How much of the list's height is in view once it is scrolled to its end.
constexpr float listInView = 505.f;

const engine::ResetHook forgetNotice([] { ManageTeam::_notificationClass = ENUM_HeroClass::engineer; });

}  // namespace

void ManageTeam::init(QVCoreSystem* parentSystem) {
    // Set before the base class runs its own set-up, so that code reached from there can already
    // find the screen.
    instance = this;
    UI_Screen_BaseBRAXOMenuScreen::init(parentSystem);
}

void ManageTeam::openScreen() {
    BRAXOAssets::LoadHeroViewTextures();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void ManageTeam::closeScreen() {
    BRAXOAssets::UnloadHeroViewTextures();
    // Cleared only if it is still the value this screen was opened with. One set meanwhile for the
    // next screen must survive.
    if (_customInput == readCustomInputVal()) setCustomInputVal({});
    clearSubSectionItems();
    _inspectedHeroData = nullptr;
    // This pointer is static and would otherwise outlive the model it points to.
    GE_BaseHero::inspectedHero = nullptr;
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void ManageTeam::createScreenArrangement() {
    UI_MenuSystem::instance->showMaskLayer(true);
    createBaseElementsWithScreenTitle("MANAGE TEAM", true, true);
    CheckHeroFreeRevive();
    _itemList = createCustomObject<UIO_VerticalItemList>("itemList");
    _customInput = readCustomInputVal();
    engine::log::info("_customInput: {}", _customInput);
    returnToMissionBriefingOnRecruitment = _customInput == "recruitingFromBriefingScreen";
    buildFirstView();
    Transition::triggerTransitions = true;
}

/// A context whose hero is not in the team gives the grid.
void ManageTeam::buildFirstView() {
    const std::string& context = _customInput;
    const HeroRecord noticed = GE_GameData::getHerobyClass(_notificationClass);
    const HeroRecord edited =
        GE_GameData::getHeroByTeamIndex(GE_GameData::getActiveHeroSlot(UI_Screen_MissionView::pendingHeroSwapSlot));

    // inspect() runs only when the context matches, and it stores the hero as it tests him. The
    // hero view must be built before a shop opens, because the list needs its loadout frame.
    if ((context == weaponNotice || context == armourNotice) && inspect(noticed)) {
        buildHeroView();
        (this->*(context == weaponNotice ? &ManageTeam::openWeaponShop : &ManageTeam::openArmourShop))(
            QVUIInteraction::release());
        // Replaces the target that buildHeroView has just set.
        backFunction = ENUM_BackFunction::toLevelSelect;
    } else if ((context == skillNotice || context == "skills") && inspect(noticed)) {
        buildSkillTree();
    } else if ((context == "heroView" && inspect(noticed)) || (context == editingSquad && inspect(edited))) {
        buildHeroView();
    } else {
        buildHeroSelectorGrid(returnToMissionBriefingOnRecruitment ? ENUM_GridType::heroRecruit
                                                                   : ENUM_GridType::teamSelect);
        const bool fromBriefing = context.ends_with("FromBriefingScreen");
        backFunction = fromBriefing ? ENUM_BackFunction::toMissionView : ENUM_BackFunction::toLevelSelect;
    }
}

// Stores the hero even if he is null, and tells whether there is one to show.
bool ManageTeam::inspect(HeroRecord hero) {
    _inspectedHeroData = std::move(hero);
    return _inspectedHeroData != nullptr;
}

void ManageTeam::goBackHandler() {
    // A question that outlived its view would be answered for a hero who is no longer there.
    if (_confirmationBox) return closeConfirmation(QVUIInteraction::release(-1));
    engine::log::info("{}", engine::enumName(backFunction));
    // From a hero opened in the grid, the first step back rebuilds the grid, which changes the
    // target to the level select, and the second leaves the screen. The grid's animations are
    // started here, whereas buildHeroView starts its own.
    switch (backFunction) {
    case ENUM_BackFunction::backToHeroSelector:
        buildHeroSelectorGrid(ENUM_GridType::teamSelect);
        return TriggerUiAnimations();
    case ENUM_BackFunction::backToHeroView: return buildHeroView();
    case ENUM_BackFunction::toMissionView: return goTo("missionView");
    case ENUM_BackFunction::toLevelSelect: return goTo("levelSelect");
    }
}

void ManageTeam::clearSubSectionItems() {
    clearHeroGrid();
    discardAll(_inspectedHeroItems);
    _skillNodes.clear();
    _skillInfoFrameItems.clear();
    // Nulled before clearListView, which would otherwise reactivate a frame that has just been
    // discarded.
    _loadoutFrame = nullptr;
    _inspectedHero = nullptr;
    clearListView();
}

void ManageTeam::clearHeroGrid() {
    discardAll(_gridCells);
    discard(_titleBar);
}

void ManageTeam::clearListView() {
    // Forgotten before the rows go, since update() and the wheel reach the list through it.
    _topListItem = nullptr;
    if (_itemList) _itemList->clearItems();
    discardAll(_listParts);
    if (_loadoutFrame) _loadoutFrame->object().setActive(true);
}

void ManageTeam::TriggerUiAnimations() {
    Transition::Trigger(&object());
}

void ManageTeam::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    // The limit follows the rows as they open and close, but only once it is past the list's first threshold.
    if (_itemList && _itemList->numItems() > 0) {
        // With the list resting at 100, rows of 900 in total and a half screen of 500, the limit
        // is 100 + 900 - 505 = 495, which passes the threshold of 400 and is used.
        const float limit = _scroll.minY + _itemList->getCombinedHeight() - listInView;
        if (limit > screenHalfHeight - _scroll.minY) _scroll.maxY = limit;
    }
    if (_topListItem) _scroll.advance(_topListItem->anchorY);
    _scroll.slowDown();
}

bool ManageTeam::handleMoved(Vec3 tVec, Vec3 tPosition) {
    _scroll.drag(tVec);
    // Needs both a press that began the drag and a model. Moving right turns it by a negative
    // angle about the vertical axis.
    if (_heroDrag && _inspectedHero) _inspectedHero->object().rotate({0.f, -tVec.x, 0.f});
    return UI_Screen_BaseBRAXOMenuScreen::handleMoved(tVec, tPosition);
}

bool ManageTeam::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    if (_topListItem) _scroll.turnWheel(wDelta, mousePosition, wheelSpeed);
    return false;
}

void ManageTeam::resetHero() {
    if (_inspectedHeroData) _inspectedHeroData->resetHero();
}

void ManageTeam::giveXP(int inNum, bool rebuildHeroView) {
    if (!_inspectedHeroData) return;
    _inspectedHeroData->giveXP(inNum);
    GE_GameData::dataSave_heroTeam();
    // Level and unspent points are written when the view is built, so they change on screen only
    // through a rebuild.
    if (rebuildHeroView) buildHeroView();
}
