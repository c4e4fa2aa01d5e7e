/*
 * Builds the briefing for the level that the controller holds, unless a recruit is due, in which
 * case it hands over to the recruiting screen and builds nothing. The squad panel comes first,
 * because the details panel copies its size and mirrors its position. Inside the details panel
 * each piece reports the edge it reaches, and the map gets the room left over. The buttons lead on
 * to team management, which is told the chosen slot through a static field, or to loading.
 */
#include "screens/mission_view.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "framework/atlas_loader.hpp"
#include "menu/widgets/rating_frame.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/common/hero_grid_cell.hpp"
#include "screens/new_team_member.hpp"
#include "screens/team/manage_team.hpp"

using namespace layout;
using MissionView = UI_Screen_MissionView;

namespace {

// A class falls due at this many levels times its enum value: the class of value 3 from level
// number 6.
constexpr int levelsPerNewClass = 2;
/// The room kept around the map's picture, and the least height worth showing it in.
constexpr float pictureMargin = 10.f;
// Compared after a margin is taken off above and below, so the gap itself must be at least 80
// high.
constexpr float smallestPicture = 60.f;
/// How much of an empty squad cell's height the stranger behind its lock fills.
constexpr float strangerHeight = 0.8f;

// Back to -1, which lies outside the valid slots and so stands for none chosen.
const engine::ResetHook forgetSlot([] { MissionView::pendingHeroSwapSlot = -1; });

// An index outside the list gives its nearest end: with ten levels, 12 gives the last and -1 the
// first. The list must not be empty, as the upper bound would then fall below the lower.
const GE_LevelInfo& nearestTo(int index, const auto& levels) {
    return *levels[std::clamp(index, 0, static_cast<int>(levels.size()) - 1)];
}

void openTeamFor(const QVUIInteraction& interaction, std::string_view context) {
    if (!interaction.pressButton(1.05f)) return;
    // The slot was attached to the button when its cell was built. It is stored before the change
    // of screen, so that it is in place when team management asks for it.
    MissionView::pendingHeroSwapSlot = interaction.intVal;
    goTo("manageTeam", context);
}

}  // namespace

// Endless and campaign levels are separate lists that share one level number, so the mode has to
// be set correctly along with the number.
const GE_LevelInfo& MissionView::pendingLevel() {
    const GE_Main& controller = *GE_Main::instance;
    return controller.endlessMode ? nearestTo(controller.getLevelNum(), GE_GameData::getEndlessLevels())
                                  : nearestTo(controller.getLevelNum(), GE_GameData::getCampaignLevels());
}

void MissionView::init(QVCoreSystem* parentSystem) {
    UI_Screen_BaseBRAXOMenuScreen::init(parentSystem);
    instance = this;
}

void MissionView::openScreen() {
    // Remembered rather than asked for again on closing: the controller may have moved to another
    // level by then, and the picture unloaded must be the one loaded here.
    _pictureLevel = pendingLevel().prefabName;
    BRAXOAssets::LoadLevelViewTexture(_pictureLevel);
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void MissionView::closeScreen() {
    BRAXOAssets::UnloadLevelViewTexture(std::exchange(_pictureLevel, {}));
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

/// The recruiting screen comes back here, so several missing classes join one after another.
bool MissionView::recruitsFirst() {
    // Sends for one class at a time, the first that is due and not yet in the team. At level
    // number 4 the values 0, 1 and 2 are due; if 0 is already there, 1 is next. A full team ends
    // the recruiting.
    for (const ENUM_HeroClass heroClass : allHeroClasses) {
        const bool isDue = GE_Main::instance->getLevelNum() >= levelsPerNewClass * static_cast<int>(heroClass);
        const bool hasRoom = GE_GameData::getHeroTeam().size() < GE_GameData::maxTeamSize;
        if (!isDue || !hasRoom || GE_GameData::getHerobyClass(heroClass)) continue;
        // Set before leaving, since the recruiting screen arranges itself around this class.
        UI_Screen_NewTeamMember::SetPendingUnlock(heroClass);
        goTo("newTeamMember");
        return true;
    }
    return false;
}

void MissionView::createScreenArrangement() {
    // The screen is already being left, so no panel is made and the squad frame is not set anew.
    if (recruitsFirst()) return;
    const GE_LevelInfo& level = pendingLevel();
    ResetZStack();
    createBaseElementsWithScreenTitle(engine::toUpper(level.levelDisplayName), true, false);
    CheckHeroFreeRevive();

    _missionSquadFrame = &makePanel(*this, nullptr, "heroFrame",
                                    {.title = "CURRENT SQUAD", .size = {GetPanelHalfWidth(), GetFullPanelHeight()}});
    moveToLocal(*_missionSquadFrame, leftBorder() + _missionSquadFrame->w2() + side,
                bottomBorder() + _missionSquadFrame->h2() + vertical);
    std::vector<UIO_HeroGridCell*> cells;
    for (int slot = 1; slot <= GE_GameData::squadSize; ++slot) cells.push_back(createHeroSquadCell(slot));
    const UIO_SlicedPanel& details = createMissionDetails(level);

    Transition::TemplatePanel({&_missionSquadFrame->object(), &details.object()});
    Transition::TemplatePanel(objectsOf(cells));
    Transition::triggerTransitions = true;
}

UIO_HeroGridCell* MissionView::createHeroSquadCell(int inSlot) {
    // Two steps: the squad slot gives a team index, and that gives the hero. The record is null
    // for an empty place, which still gets a cell.
    const HeroRecord hero = GE_GameData::getHeroByTeamIndex(GE_GameData::getActiveHeroSlot(inSlot));
    auto& cell = UIO_HeroGridCell::create(*this, hero, _missionSquadFrame->w() - 0.75f * side, false);
    // Slot 1 sits below the title, and each further slot lies one cell height and half a padding
    // lower. With cells 100 high and a padding of 10, slot 3 is 210 below slot 1.
    const float firstY = _missionSquadFrame->h2() - cell.h2() - innerVertical - 57.f;
    pin(&cell, *_missionSquadFrame,
        {0.f, firstY - (cell.h() + 0.5f * innerVertical) * static_cast<float>(inSlot - 1), -1.f});

    if (!hero) {
        // A stranger's shadow behind the lock: a place kept for a hero still to be hired.
        QVBaseObject& stranger = addSprite(*this, cell, names::sprite("gHeroCellPortraitUnknown"), {0.f, 0.f, -0.5f});
        // For a cell 100 high and a sprite 160 high the scale is 0.5, which shows the stranger 80
        // high.
        stranger.object().setLocalScale(strangerHeight * cell.h() / stranger.h());
        // Framed as the portraits of hired heroes are, so that its square reads as a picture and not a hole.
        framePicture(*this, &cell, stranger, 0.25f);
        addSprite(*this, cell, names::sprite("gIconLevelLock"), {0.f, 0.f, -1.f});
        // Comes after the portrait and lock are attached; an earlier tint could not reach them.
        tintAll(cell, blue * BRAXOAssets::gcol_transparencyThird);
        return &cell;
    }
    // A dead hero cannot be edited but may still be swapped out. SWAP needs someone outside the
    // squad, so a team no larger than the squad has none.
    if (!hero->IsDead()) createCellButton(cell, inSlot, true);
    if (GE_GameData::getHeroTeam().size() > GE_GameData::squadSize) createCellButton(cell, inSlot, false);
    return &cell;
}

void MissionView::createCellButton(UIO_HeroGridCell& cell, int slot, bool isEdit) {
    QVBaseObject& button = *createFittedLabeledRectangularBtn(isEdit ? "EDIT" : "SWAP", isEdit ? orange : blue,
                                                              labelBlue, &cell, true, innerSide, 0.75f);
    // One offset serves both buttons, mirrored. In a cell 300 wide, a button 80 wide sits at 105
    // for EDIT and -105 for SWAP, 5 short of the edge.
    const float offset = cell.w2() - button.w2() - 5.f;
    button.object().setLocalPosition({isEdit ? offset : -offset, button.h2() - cell.h2() + 5.f, -1.f});
    setObjectInteraction(&button, interactionPhase::all,
                         handlerOf(this, isEdit ? &MissionView::editHero : &MissionView::openHeroSelector),
                         sfx().sfx_uiPositive, 1.f, {}, slot);
    slideInAndFlash(button, isEdit);
}

UIO_SlicedPanel& MissionView::createMissionDetails(const GE_LevelInfo& level) {
    const Vec2 size{_missionSquadFrame->w(), _missionSquadFrame->h()};
    auto& details =
        makePanel(*this, nullptr, "loadoutFrame", {.title = "MISSION DETAILS", .size = size, .color = teal});
    moveToLocal(details, -_missionSquadFrame->lx(), _missionSquadFrame->ly());

    const float belowRating = createRating(details, level);
    constexpr float briefingScale = 1.25f;
    // The text is wrapped before it is enlarged, so its line width is divided by the scale: in a
    // panel 400 wide it wraps at 304 and shows 380 wide.
    const TextStyle style = wrapped(body(teal), size.x - 20.f);
    auto& briefing = addText(*this, details, "skillDescription", level.levelDescription,
                             wrapped(style, style.lineWidth / briefingScale));
    briefing.object().setLocalScale(briefingScale);
    moveToLocal(briefing, 10.f - details.w2(), belowRating - briefing.stringHeight());
    const auto& bulletin = addText(*this, details, "numStars", GE_GameData::GetRandomBulletinPropaganda(), style,
                                   {briefing.lx(), briefing.lBorderBottom() - 2.f * briefing.stringHeight(), 0.f});

    // Made before the map, whose lower limit is this button's top edge.
    const QVBaseObject& begin = createBeginButton(details, level.isEndless);
    createMapView(details, level.prefabName, bulletin.lBorderBottom(), begin.lBorderTop());
    makeWatermark(*this, details, level.prefabName, 280.f).setLy(-105.f);
    return details;
}

/// Returns how far down the panel it reaches.
float MissionView::createRating(const UIO_SlicedPanel& details, const GE_LevelInfo& level) {
    const std::string& name = level.prefabName;
    const int stars =
        level.isEndless ? GE_GameData::getEndlessLevelRecord(name) : GE_GameData::getCampaignLevelRecord(name);
    auto* rating = createCustomObject<UIO_RatingFrame>("ratingFrame");
    rating->InitRatingFrame(details.w() - 2.f * innerSide, stars, teal, false, {});
    pin(rating, details, {0.f, details.h2() - details.titleBarHeight() - rating->h2() - innerVertical, -1.f});
    // Wave requirements belong to the endless type, so the cast decides whether the record lines
    // follow.
    const auto* endless = dynamic_cast<const GE_EndlessLevelInfo*>(&level);
    if (!endless) return rating->lBorderBottom();

    rating->SetRatingWaveRequirements(*endless);
    const auto addRecord = [&](std::string_view objectName, const std::string& text, const TextStyle& style,
                               float top) {
        auto& record = addText(*this, details, objectName, text, centred(style));
        record.setLy(top - 0.75f * record.stringHeight());
        return record.lBorderBottom();
    };
    const std::string score = "HIGHSCORE: " + engine::withThousands(GE_GameData::getEndlessLevelHighscore(name));
    const std::string wave = fmt::format("HIGHEST WAVE: {}", GE_GameData::getEndlessLevelBestWave(name));
    // The inner call runs first: the high score goes under the rating, and the best wave under the
    // score. The result is the lower edge of the wave line.
    return addRecord("bestwave", wave, subHeading(teal),
                     addRecord("highscore", score, heading(teal), rating->lBorderBottom()));
}

QVBaseObject& MissionView::createBeginButton(UIO_SlicedPanel& details, bool endless) {
    QVBaseObject* begin = createFittedLabeledRectangularBtn(endless ? "BEGIN ENDLESS" : "BEGIN", orange, labelBlue,
                                                            &details, false, 10.f, 1.5f, BRAXOAssets::font_heading);
    moveToLocal(*begin, 0.f, begin->h2() - details.h2() + 5.f);
    setObjectInteraction(begin, interactionPhase::all, handlerOf(this, &MissionView::rollout), sfx().sfx_uiPositive,
                         1.1f);
    flashOnEntry(*begin, true);
    return *begin;
}

/// The level's ground in a frame, in what room the words leave above BEGIN: the place the squad is sent to.
void MissionView::createMapView(const UIO_SlicedPanel& details, const std::string& level, float top, float bottom) {
    const std::string sprite = BRAXOAssets::levelViewSprite(level);
    const Vec2 room{details.w() - 2.f * (innerSide + pictureMargin), top - bottom - 2.f * pictureMargin};
    // Too little room or no such sprite leaves the panel without picture or frame. Long texts can
    // even make the room negative, which this test also catches.
    if (room.y < smallestPicture || !QVAtlasLoader::checkSpriteExists(sprite)) return;
    constexpr float border = 3.f;
    QVBaseObject& picture = addSprite(*this, details, sprite);
    // The smaller ratio keeps the proportions. In a room of 406 by 206, a picture 800 square is
    // scaled by 0.25 to 200, and its frame becomes 206 square.
    picture.object().setLocalScale(
        std::min((room.x - 2.f * border) / picture.w(), (room.y - 2.f * border) / picture.h()));
    auto& frame =
        makePanel(*this, &details, "mapFrame",
                  {names::sprite("gFrame"), {}, {picture.w() + 2.f * border, picture.h() + 2.f * border}, teal});
    moveToLocal(frame, 0.f, 0.5f * (top + bottom));
    pin(&picture, frame, {0.f, 0.f, -1.f});
}

void MissionView::editHero(const QVUIInteraction& interaction) {
    openTeamFor(interaction, UI_Screen_ManageTeam::editingSquad);
}

void MissionView::openHeroSelector(const QVUIInteraction& interaction) {
    openTeamFor(interaction, UI_Screen_ManageTeam::selectingSquad);
}

void MissionView::rollout(const QVUIInteraction& interaction) {
    // Passes no level on: the controller already holds the one shown here.
    if (interaction.pressButton(1.03f)) goTo("loading", "game_normal");
}

void MissionView::manageTeam(const QVUIInteraction& interaction) {
    // Names no slot and no context, unlike the buttons in the squad cells.
    if (interaction.isUp()) goTo("manageTeam");
}

void MissionView::goBackHandler() {
    goTo("levelSelect");
}
