/*
 * Builds the three by three grid of heroes, either the player's team or a set of random recruits,
 * and handles the taps on it. A tap on a team cell goes through openHeroView, which opens that
 * hero's view or, while a squad slot is being filled, passes him to chooseForSquad. hireHero
 * stores a recruit in the team, then returns to the mission view or builds the team grid again.
 * Cells are kept column by column in _gridCells, and the team cells' handlers carry their index in
 * that list.
 */
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/hero_grid_cell.hpp"
#include "screens/mission_view.hpp"
#include "screens/team/manage_team.hpp"

using namespace layout;
using ManageTeam = UI_Screen_ManageTeam;

namespace {

constexpr int gridSize = 3;
constexpr float delayPerColumn = 0.2f;

}  // namespace

void ManageTeam::buildHeroSelectorGrid(ENUM_GridType gridType) {
    currentScreen = ENUM_CurrentScreen::heroSelect;
    // Going back to the selector would lead from the grid to itself, so that target becomes the
    // level select. Other targets, such as the mission view, are kept.
    if (backFunction == ENUM_BackFunction::backToHeroSelector) backFunction = ENUM_BackFunction::toLevelSelect;
    _inspectedHeroData = nullptr;
    ResetZStack(-11.f);
    clearSubSectionItems();
    createBaseElementsWithScreenTitle("MANAGE TEAM", true, false);

    const std::string_view title = gridType == ENUM_GridType::teamSelect ? "CHOOSE FROM YOUR HEROES BELOW" : " ";
    _titleBar =
        &makePanel(*this, nullptr, "Title Bar", {names::sprite("gFrameFilled"), title, {width() - 2.f * side, 60.f}});
    _titleBar->centerTextVertically();
    _titleBar->setY(_btnBack->y() - _btnBack->h() - vertical);
    Transition::TemplatePanel({&_titleBar->object()});
    slideInFromRight(*_titleBar->objTitle());

    for (int column = 0; column < gridSize; ++column) {
        for (int row = 0; row < gridSize; ++row) createGridCell(gridType, column, row);
        // createGridCell adds one cell per call, even for a locked place, so the last three
        // entries are this column. The columns follow one another with delays of 0, 0.2 and 0.4.
        Transition::TemplatePanel(delayPerColumn * static_cast<float>(column),
                                  objectsOf(std::span(_gridCells).last(gridSize)));
    }
}

void ManageTeam::createGridCell(ENUM_GridType gridType, int column, int row) {
    const bool showsTeam = gridType == ENUM_GridType::teamSelect;
    // Team indices run along the rows although cells are made down the columns: column 1 of row 2
    // shows team index 1 + 3 * 2 = 7.
    const HeroRecord hero =
        showsTeam ? GE_GameData::getHeroByTeamIndex(column + gridSize * row) : GE_GameData::createRandomHero();
    auto& cell = UIO_HeroGridCell::create(*this, hero, (width() - 2.f * side - innerSide) * 0.333333f, true);
    // Half-way between the title bar and the bottom of a screen centred on zero. With the top at
    // 500 and the bar's lower edge at 300 this gives -100, the middle of 300 and -500.
    const float middleRowY = -0.5f * (topBorder() - _titleBar->borderBottom());
    moveTo(cell, (cell.w() + 0.5f * innerSide) * static_cast<float>(column - 1),
           middleRowY - (cell.h() + 0.5f * innerVertical) * static_cast<float>(row - 1));
    const int index = static_cast<int>(_gridCells.size());
    _gridCells.emplace_back(&cell);
    if (!showsTeam) return;

    if (!hero)
        return tint(addSprite(*this, cell, names::sprite("gIconLevelLock")), blue * BRAXOAssets::gcol_transparency50);
    if (!hero->IsDead())
        setObjectInteraction(&cell, interactionPhase::all, handlerOf(this, &ManageTeam::openHeroView),
                             sfx().sfx_uiPositive, 1.f, {}, index);
    if (_customInput == selectingSquad && GE_GameData::getTeamIndexAlreadyInUse(hero->teamIndex)) cell.dim();
}

void ManageTeam::openHeroView(const QVUIInteraction& interaction) {
    // Comes before the checks, so that a release restores the cell's colour even when it does not
    // count as a tap.
    SetHeroActive(interaction.intVal, interaction.isDown());
    const auto* cell = dynamic_cast<const UIO_HeroGridCell*>(interaction.parentObj.get());
    if (!interaction.isUp() || !interaction.canClick || !cell) return;
    if (_customInput == selectingSquad) return chooseForSquad(*cell->heroData);
    inspect(cell->heroData);
    buildHeroView();
}

void ManageTeam::chooseForSquad(const GE_HeroDataFile& hero) {
    // A dimmed cell keeps its handler, so a hero who is already in use has to be turned away here.
    if (GE_GameData::getTeamIndexAlreadyInUse(hero.teamIndex)) return;
    GE_GameData::setActiveHeroSlot(UI_Screen_MissionView::pendingHeroSwapSlot, hero.teamIndex);
    GE_GameData::dataSave_heroTeam();
    goTo("missionView");
}

void ManageTeam::SetHeroActive(int index, bool selected) {
    if (index >= 0 && index < std::ssize(_gridCells)) _gridCells[index]->highlight(selected ? orange : blue);
}

void ManageTeam::shuffleRecruits(const QVUIInteraction& interaction) {
    if (interaction.isUp()) buildHeroSelectorGrid(ENUM_GridType::heroRecruit);
}

void ManageTeam::viewHeroRecruits(const QVUIInteraction& interaction) {
    engine::log::info("viewHeroRecruits()");
    shuffleRecruits(interaction);
}

void ManageTeam::hireHero(const QVUIInteraction& interaction) {
    const auto* button = dynamic_cast<const UIO_HeroRecruitBtn*>(interaction.parentObj.get());
    if (!interaction.isUp() || !button) return;
    const HeroRecord recruit = button->heroData;
    // He has no place in the team yet, so this empties the squad slot for him to fill.
    GE_GameData::setActiveHeroSlot(UI_Screen_MissionView::pendingHeroSwapSlot, recruit->teamIndex);
    GE_GameData::createDefaultWeaponForHero(*recruit, true);
    GE_GameData::createDefaultArmourForHero(*recruit);
    GE_GameData::addHeroToTeam(recruit);
    // Saved last, so that the squad slot, the new equipment and the new member all go into the
    // same save.
    GE_GameData::dataSave_heroTeam();
    if (returnToMissionBriefingOnRecruitment || _customInput == selectingSquad) return goTo("missionView");
    buildHeroSelectorGrid(ENUM_GridType::teamSelect);
}
