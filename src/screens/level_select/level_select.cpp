/*
 * Lays out the hub between missions and handles its input. The arrangement places each frame from
 * the edges of those before it, then checks the star achievements, fills the list and runs the
 * unlock checks. The endless flag on GE_Main decides which tab is lit and which list is built, so
 * switching tabs changes the flag before anything is recoloured or rebuilt. Each update moves the
 * scroll, restacks the rows and, if no announcement is open, offers the next one.
 */
#include "screens/level_select/level_select.hpp"

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "menu/lists/list_item.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/story/story_intro.hpp"
#include "services/achievements.hpp"

using namespace layout;
using LevelSelect = UI_Screen_LevelSelect;

namespace {

/// In front of the masks of the list, but behind the wash of an unlock popup.
constexpr float tabDepth = -200.f;
constexpr int starsPerLevel = 3;
constexpr float buttonSwell = 1.1f;
constexpr float wheelSpeed = 32.f;

// The selection is static and so outlives any one screen object; this hook puts it back to its
// starting value of -1.
const engine::ResetHook forgetSelection([] { LevelSelect::lastLevelSelected = -1; });

// Each record is clamped to 0..3 before it is added, so an odd record cannot distort the total.
// With ten levels, two of them rated 3 and the others 0, the text is "6 / 30".
std::string starCountText() {
    const auto& levels = GE_GameData::getCampaignLevels();
    int stars = 0;
    for (const auto& level : levels)
        stars += std::clamp(GE_GameData::getCampaignLevelRecord(level->prefabName), 0, starsPerLevel);
    return fmt::format("{} / {}", stars, starsPerLevel * levels.size());
}

}  // namespace

void LevelSelect::init(QVCoreSystem* inParentSystem) {
    UI_Screen_BaseBRAXOMenuScreen::init(inParentSystem);
    instance = this;
}

void LevelSelect::createScreenArrangement() {
    UI_MenuSystem::instance->showMaskLayer(true);
    createBaseElementsWithScreenTitle("SELECT MISSION", true, false);

    // This button comes first because its height and top edge size the level frame and the
    // bulletin board. The later order matters too: the progress frame is measured from the level
    // frame, and the two buttons on the left of `columnEdge` are placed from the progress frame.
    const QVBaseObject& team =
        createCornerButton(names::sprite("gBtnCornerTeamSelect"), "TEAM", LabelSide::right, leftBorder() + side, 1,
                           handlerOf(this, &LevelSelect::goTeamManagement));
    createLevelFrame(team.h());
    createProgressFrame();
    createBulletinBoard(team.borderTop());
    Transition::TemplatePanel({&_campaignProgressFrame->object(), &_bulletinFrame->object()});
    const float columnEdge = _campaignProgressFrame->borderRight();
    createCornerButton(names::sprite("gBtnReplay"), "INTRO", LabelSide::left, columnEdge, 1,
                       handlerOf(this, &LevelSelect::replayIntro));
    createCornerButton(names::sprite("gBtnEncyc"), "ENCYCLOPEDIA", LabelSide::left, columnEdge, 0,
                       handlerOf(this, &LevelSelect::openEncyclopedia));

    CheckStarsAchievements();
    // The flag lives on the game controller, so a rebuilt screen comes back with the list that was
    // chosen last.
    BuildLevelList(GE_Main::instance->endlessMode);
    CheckWeaponUnlocks();
    CheckSkillUnlocks();
}

/// The button stands against `edge`, in a row counted from the bottom. Its label answers touches too.
QVBaseObject& LevelSelect::createCornerButton(std::string_view sprite, std::string_view label, LabelSide labelSide,
                                              float edge, int row, Handler handler) {
    const bool labelOnRight = labelSide == LabelSide::right;
    // The sign that leads away from `edge` towards the label. With an edge at 100 and a button 80
    // wide, a label on the right centres the button at 140, and one on the left at 60.
    const float inward = labelOnRight ? 1.f : -1.f;
    QVBaseObject& button = *createSpriteNamed(sprite);
    // Row 0 rests on the bottom margin, and each further row adds one button height and one gap.
    // With a height of 50 and a gap of 10, row 1 sits 60 above row 0.
    const float y = bottomBorder() + vertical + button.h2() + static_cast<float>(row) * (button.h() + innerVertical);
    button.object().setPosition({edge + inward * button.w2(), y, -50.f});
    auto* text = createTextIn(nullptr, "buttonLabel", label, labelOnRight ? subHeading() : rightAligned(subHeading()));
    moveTo(*text, button.x() + inward * (button.w2() + 10.f), y);

    // The touch area runs past the label by 20 units. Its height is the distance between two rows,
    // so the areas of neighbouring rows meet without overlapping when their buttons are equally
    // tall.
    const float from = labelOnRight ? leftBorder() : text->borderLeft() - 20.f;
    const float to = labelOnRight ? text->borderRight() + 20.f : edge;
    setObjectInteraction(&button, interactionPhase::all, std::move(handler),
                         engine::Rect::around({(from + to) * 0.5f, y}, {to - from, button.h() + innerVertical}),
                         sfx().sfx_uiPositive);
    driftInAndFlash(button, labelOnRight);
    return button;
}

void LevelSelect::createLevelFrame(float tabHeight) {
    // The tabs stand below the frame, so their height and half a gap are taken off the full panel
    // height.
    const Vec2 size{GetPanelHalfWidth(), GetFullPanelHeight() - tabHeight - 0.5f * innerVertical};
    _levelFrame = &makePanel(*this, nullptr, "Level Frame", {names::sprite("gFrame"), {}, size});
    moveTo(*_levelFrame, rightBorder() - _levelFrame->w2() - side,
           _btnBack->borderBottom() - _levelFrame->h2() - innerVertical);

    // They hide the rows above and below the frame, and keep touches from them.
    for (const float direction : {1.f, -1.f}) {
        QVBaseObject& mask = makeMask(*this, _levelFrame, {size.x, 500.f});
        // The mask overlaps the frame by 5 units. For a frame 600 tall, its centre lies 300 + 250
        // - 5 = 545 away from the frame's, first above and then below.
        moveToLocal(mask, 0.f, direction * (_levelFrame->h2() + mask.h2() - 5.f));
        mask.setZ(-100.f);
        setObjectInteraction(&mask, interactionPhase::all, doNothing);
    }

    _tabCampaign = &createTab("campaignTab", "CAMPAIGN", 0);
    _tabEndless = &createTab("endlessTab", "ENDLESS", 1);
    colorTabs();
}

UIO_SlicedPanel& LevelSelect::createTab(std::string_view name, std::string_view title, int index) {
    // Each tab takes half the width of the frame, so `_levelFrame` has to exist by now. Under a
    // frame 800 wide, the tabs are 400 wide with centres 200 to either side of the middle, where
    // they meet.
    auto& tab = makePanel(*this, nullptr, name, {names::sprite("gFrameFilled"), {}, {_levelFrame->w2(), 60.f}});
    tab.object().setPosition(
        {_levelFrame->x() + (index == 0 ? -tab.w2() : tab.w2()), bottomBorder() + tab.h2() + vertical, tabDepth});
    addText(*this, tab, "objTitle", title, centred(subHeading()));
    // The index travels with the touch as `intVal`, by which the handler tells the two tabs apart.
    setObjectInteraction(&tab, interactionPhase::all, handlerOf(this, &LevelSelect::ToggleEndlessMode),
                         sfx().sfx_uiSubtleClick, 1.f, {}, index);
    return tab;
}

// Reads the flag instead of taking a parameter, so it has to be called after the flag has changed
// and once both tabs exist.
void LevelSelect::colorTabs() {
    const bool endless = GE_Main::instance->endlessMode;
    tintAll(*_tabCampaign, endless ? blue : orange);
    tintAll(*_tabEndless, endless ? orange : blue);
}

void LevelSelect::createProgressFrame() {
    auto& frame =
        makePanel(*this, nullptr, "Campaign Frame", {.title = "CAMPAIGN PROGRESS", .size = {_levelFrame->w(), 120.f}});
    // Negating the list's x puts this frame, equally wide, at the mirrored place on the other
    // side, with the top edges level.
    moveToLocal(frame, -_levelFrame->lx(), _levelFrame->borderTop() - frame.h2());
    _campaignProgressFrame = &frame;

    QVBaseObject& star = addSprite(*this, frame, names::sprite("gRatingStar"));
    star.setCurrentFrame(1);
    moveToLocal(star, star.w2() - frame.w2() + side + 3.f, -0.5f * frame.titleBarHeight());
    slideInFromRight(star);
    slideInFromRight(addText(*this, frame, "numStars", starCountText(), heading(blue),
                             {star.lBorderRight() + side + 12.f, star.ly(), 0.f}));
}

void LevelSelect::openScreen() {
    // Loaded before the base class opens the screen, so the strips are at hand for whatever is
    // built while it opens.
    BRAXOAssets::LoadLevelStripTextures();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void LevelSelect::closeScreen() {
    GE_GameData::lastLevelLost = false;
    // The list lets go of its rows before their strip textures are unloaded.
    _itemList.clear();
    BRAXOAssets::UnloadLevelStripTextures();
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void LevelSelect::CheckStarsAchievements() {
    std::int64_t stars = 0;
    for (const auto& level : GE_GameData::getCampaignLevels()) {
        const int rating = GE_GameData::getCampaignLevelRecord(level->prefabName);
        // Called for every level with three stars, so one visit can report the same achievement
        // several times.
        if (rating >= starsPerLevel) AchievementManager::AchievementFirst3StarRating();
        stars += rating;
    }
    // The sum is kept in 64 bits and only then narrowed, so it cannot wrap round on its way into
    // the int.
    _totalStars = static_cast<int>(std::clamp<std::int64_t>(stars, 0, std::numeric_limits<int>::max()));
    AchievementManager::AchievementCheckStarRatings(_totalStars);
}

void LevelSelect::ToggleEndlessMode(const QVUIInteraction& interaction) {
    const bool endless = interaction.intVal == 1;
    auto* title = (endless ? _tabEndless : _tabCampaign)->object().findInChildren<QVSpriteString>();
    // pressButton stands first in the condition, so it runs for the lit tab as well; a touch there
    // then ends without rebuilding the list.
    if (!interaction.pressButton(buttonSwell, title) || endless == GE_Main::instance->endlessMode) return;
    GE_Main::instance->SetEndless(endless);
    colorTabs();
    BuildLevelList(endless);
}

void LevelSelect::goTeamManagement(const QVUIInteraction& interaction) {
    if (interaction.pressButton(buttonSwell)) goTo("manageTeam");
}

void LevelSelect::replayIntro(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(buttonSwell)) return;
    // Set before the change of screen, so that the story screen finds it whenever it first looks.
    UI_Screen_StoryIntro::isReplay = true;
    goTo("storyIntro");
}

void LevelSelect::openEncyclopedia(const QVUIInteraction& interaction) {
    if (interaction.pressButton(buttonSwell)) goTo("encyclopedia");
}

void LevelSelect::goBackHandler() {
    // An open announcement takes the back key for itself, and the screen is left only when none is
    // open.
    if (_newUnlockBox) return declineAnnouncement();
    goTo("saveSlot");
}

void LevelSelect::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    // An empty list has no first row to read the position from, hence the test.
    if (!_itemList.empty()) _scroll.advance(_itemList.front()->anchorY);
    _scroll.slowDown();
    // Stacking comes after the scroll has moved, so the rows show the new position in the same
    // frame.
    stackRows();
    if (!_newUnlockBox) announceNextInQueue();
}

bool LevelSelect::handleMoved(Vec3 tVec, Vec3 tPosition) {
    _scroll.drag(tVec);
    return UI_Screen_BaseBRAXOMenuScreen::handleMoved(tVec, tPosition);
}

bool LevelSelect::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    _scroll.turnWheel(wDelta, mousePosition, wheelSpeed);
    // The result is false whether or not the wheel moved the list.
    return false;
}
