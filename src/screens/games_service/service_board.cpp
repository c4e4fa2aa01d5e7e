/*
 * Shows the achievements and the best endless scores as popups over the menus. Opening a board
 * claims the modal slot and the mask layer, builds the frame, lets the derived board fill it and
 * starts the transition; destruction gives both back and calls the leave callback. The achievement
 * board rebuilds a page container on every turn, while the leaderboard fills its frame once.
 * Unlocks and best scores come from the games service, progress from the game data.
 */
#include "screens/games_service/service_board.hpp"

#include <algorithm>

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/games_service.hpp"
#include "engine/render/camera.hpp"
#include "framework/atlas_loader.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"
#include "services/achievements.hpp"
#include "services/scores_and_achievements.hpp"

using namespace layout;
using Definition = AchievementManager::Definition;

namespace {

/// In front of every other popup.
constexpr float boardDepth = -750.f;
constexpr float gap = 8.f;
// For the plates of unearned achievements and of levels without a score.
constexpr Color unlit = engine::lerp(labelBlue, blue, 0.45f);

constexpr int columns = 2;
constexpr int rows = 6;
constexpr int achievementsPerPage = columns * rows;
constexpr float footerHeight = 74.f;
constexpr float scoreRowHeight = 79.f;
constexpr float gaugeHeight = 12.f;
/// Between the gauge's frame and its fill.
constexpr float gaugeInset = 3.f;
constexpr float gaugeAboveFoot = 10.f;
/// The count beside the gauge keeps clear of the plate's rim.
constexpr float countInset = 8.f;

void showProgress(QVUIScreenBase& screen, const QVBaseObject& plate, const AchievementManager::Definition& achievement,
                  int progress, float left, float right);

/// Names the medal of an achievement by what it is for; the sheet has an earned and a locked one of each.
std::string_view medalFamilyOf(AchievementManager::Achievements type) {
    using enum AchievementManager::Achievements;
    // There is no default case, so compilers that check enum switches can point out an achievement
    // without a family.
    switch (type) {
    case Earn5Achievements: return "Honours";
    case UnlockAllClasses: return "Heroes";
    case MaxOutSingleSkill:
    case OneOnEachSkill: return "Skills";
    case HighDPS:
    case BuyFirstWeapon:
    case BuyBestWeapon: return "Weapons";
    case HighHP:
    case HeroRevived: return "Health";
    case ReachLevel01:
    case ReachLevel05:
    case ReachLevel10:
    case ReachLevel20:
    case ReachLevel50:
    case ReachLevel99: return "Levels";
    case HeroDied: return "Fallen";
    case TenThousandCoins:
    case millionCoins:
    case SpentHundThousand: return "Coins";
    case KillSharkBoss:
    case KillKraken:
    case KillZombieSharks: return "Bosses";
    case TowerUpgrade:
    case NoTowers:
    case OnlyRockets:
    case NoUpgrades:
    case DeathbeamerUpgrade:
    case SafetyFirst: return "Towers";
    case HQNearlyDead:
    case HQNotDamaged: return "Headquarters";
    case Tutorial:
    case BeatGame: return "Campaign";
    case First3Stars:
    case Some3Stars:
    case Lots3Stars:
    case All3Stars: return "Stars";
    case KillSomeEnemies:
    case KillLotsEnemies: return "Kills";
    case WatchedCredits: return "Credits";
    case played10Days:
    case played3DaysInRow: return "Attendance";
    }
    // An empty family makes medalOf build the plain medal's own name, which is also its fallback.
    return {};
}

std::string medalOf(const Definition& achievement, bool earned) {
    // An earned KillKraken gives the plain medal's name followed by "Bosses". If the atlas lacks
    // that sprite, the plain earned or locked medal takes its place.
    const std::string medal = fmt::format("{}{}", earned ? names::sprite("gMedal") : names::sprite("gMedalLocked"),
                                          medalFamilyOf(achievement.type));
    return QVAtlasLoader::checkSpriteExists(medal) ? medal
           : earned                                ? names::sprite("gMedal")
                                                   : names::sprite("gMedalLocked");
}

bool isEarned(const Definition& achievement) {
    return engine::gamesService().isUnlocked(achievement.id);
}

int pageCount() {
    // Rounds up: 24 achievements give 35 / 12 = 2 pages, and 25 give 36 / 12 = 3.
    return (static_cast<int>(AchievementManager::definitions().size()) + achievementsPerPage - 1) / achievementsPerPage;
}

void describeAchievement(QVUIScreenBase& screen, const QVBaseObject& plate, const Definition& achievement) {
    const bool earned = isEarned(achievement);
    QVBaseObject& medal = addSprite(screen, plate, medalOf(achievement, earned), {0.f, 0.f, -1.f});
    // Sets the medal's left edge one gap inside the plate: half widths of 30 and 200 give -162, so
    // the edge lies at -192.
    medal.setLx(medal.w2() - plate.w2() + gap);

    const float left = medal.lBorderRight() + gap;
    const float right = plate.w2() - gap;
    const QVSpriteString& title = addText(screen, plate, "title", achievement.title, subHeading(earned ? orange : blue),
                                          {left, plate.h2() - 19.f, -1.f});
    const int progress = GE_GameData::getAchievementData(achievement.id);
    // An earned achievement shows no gauge, whatever progress the game data holds, because the
    // service decides what is earned.
    const bool inProgress = !earned && progress > 0;
    // Between the title and the gauge, where there is one.
    const float gaugeTop = gaugeAboveFoot + gaugeHeight - plate.h2();
    const float descriptionY = inProgress ? 0.5f * (title.lBorderBottom() + gaugeTop) : -13.f;
    addText(screen, plate, "description", achievement.description,
            wrapped(midHeight(body(earned ? white : blue)), right - left), {left, descriptionY, -1.f});
    if (inProgress) showProgress(screen, plate, achievement, progress, left, right);
}

/// A framed gauge along the foot of the plate, with the count beside it.
void showProgress(QVUIScreenBase& screen, const QVBaseObject& plate, const Definition& achievement, int progress,
                  float left, float right) {
    const float y = gaugeHeight / 2.f + gaugeAboveFoot - plate.h2();
    // Capped at the target, so progress of 120 towards 100 reads "100 / 100".
    const std::string count = engine::withThousands(std::min(progress, achievement.target)) + " / " +
                              engine::withThousands(achievement.target);
    // The count is made before the track, because the track takes the width that the count leaves
    // over.
    const QVSpriteString& label =
        addText(screen, plate, "progress", count, rightAligned(midHeight(body(blue))), {right - countInset, y, -1.f});

    // With left at -130, right at 192 and a count 70 wide, the track gets 192 - 8 - 70 - 8 + 130 =
    // 236.
    const float trackWidth = right - countInset - label.w() - gap - left;
    auto* track = screen.createCustomObject<UIO_SlicedPanel>("progressTrack");
    track->initObject(names::sprite("gFrameFilled"), "", trackWidth, gaugeHeight, blue);
    pin(track, plate, {left + trackWidth / 2.f, y, -1.f});

    const float share = engine::clamp01(static_cast<float>(progress) / static_cast<float>(achievement.target));
    // A quarter of the target in a track 236 wide fills 0.25 * 230 = 57.5.
    const float fillWidth = share * (trackWidth - 2.f * gaugeInset);
    // A long count can leave a track no wider than its two insets, and then there is nothing to
    // fill.
    if (fillWidth <= 0.f) return;
    QVBaseObject& fill = addSprite(screen, plate, names::sprite("gWhiteSquare"));
    fill.object().setLocalScale({fillWidth / fill.w(), (gaugeHeight - 2.f * gaugeInset) / fill.h(), 1.f});
    // Centred half its width from the inner left edge, so the fill grows to the right; its depth
    // puts it in front of the track.
    fill.object().setLocalPosition({left + gaugeInset + fillWidth / 2.f, y, -1.5f});
    tint(fill, orange);
}

}  // namespace

// Takes over the menus until the board is destroyed. While modalPopup is set, showBoard turns a
// second request away.
void ServiceBoard::open(std::function<void()> onLeave) {
    _onLeave = std::move(onLeave);
    UI_MenuSystem& menus = *UI_MenuSystem::instance;
    menus.modalPopup = this;
    // Read before the layer is shown; afterwards it would be shown in any case, and destruct could
    // not tell whether to hide it.
    _maskLayerWasShown = menus.uiCam_maskLayers->isLive();
    menus.showMaskLayer(true);

    // The title and size come from the derived board. The frame must exist before createContent,
    // which places everything against it.
    _frame = &pin(&createPopup(*_uiScreen, "board", {.title = title(), .size = size()}), *this);
    QVBaseObject& closeButton = addSprite(*_uiScreen, *_frame, names::sprite("gBtnClose"));
    closeButton.object().setLocalPosition({_frame->w2() - closeButton.w2(), _frame->h2() - closeButton.h2(), -10.f});
    _uiScreen->setObjectInteraction(&closeButton, interactionPhase::all, handlerOf(this, &ServiceBoard::close),
                                    BRAXOAssets::sfx().sfx_uiNegative, 2.f);
    createContent();

    // Depth, layer and transition follow the content, so that they apply to everything built so
    // far. Pages made later set their own layer.
    setZ(boardDepth);
    object().setLayerRecursively(engine::Layer::QVUIMask);
    UI_Transition_Item::TemplatePanelPopup({&object()});
    UI_Transition_Item::Trigger(&object());
}

void ServiceBoard::close(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.05f)) destruct();
}

// Both the close button and destruction from elsewhere end here, so the clean-up is not tied to
// the button.
void ServiceBoard::destruct() {
    QVBaseObject::destruct();
    // Emptying the member first lets the callback run at most once, even if destruct is entered
    // again. A board that was never opened has no callback and leaves the menus' state alone.
    const std::function<void()> onLeave = std::exchange(_onLeave, nullptr);
    if (!onLeave) return;
    // Released before onLeave runs, so that the callback finds the slot free and could open
    // another popup.
    UI_MenuSystem::instance->modalPopup = nullptr;
    if (!_maskLayerWasShown) UI_MenuSystem::instance->showMaskLayer(false);
    onLeave();
}

float ServiceBoard::contentTop() const {
    // Measured from the frame's centre, like the local positions of the content.
    return _frame->h2() - _frame->titleBarHeight() - gap;
}

QVBaseObject& ServiceBoard::addPlate(const QVBaseObject& parent, Vec2 plateSize, Vec2 place, bool lit) {
    auto* plate = _uiScreen->createCustomObject<UIO_SlicedPanel>("plate");
    plate->initObject(names::sprite("gFrameFilled"), "", plateSize.x, plateSize.y, lit ? blue : unlit);
    return pin(plate, parent, {place, -1.f});
}

// The tally counts all achievements, not just those on the page. It hangs on the frame, so page
// turns leave it in place.
void AchievementBoard::createContent() {
    const std::vector<Definition> all = AchievementManager::definitions();
    const std::string tally = std::to_string(std::ranges::count_if(all, isEarned)) + " / " + std::to_string(all.size());
    addText(*_uiScreen, *_frame, "tally", tally, rightAligned(heading(orange)),
            {_frame->w2() - 70.f, _frame->objTitle()->ly(), -1.f});
    showPage();
}

/// The first page has no page before it, nor the last one after it: there the arrow is dimmed, and takes no touch.
void AchievementBoard::addPageButton(int step) {
    const auto side = static_cast<float>(step);
    // The step is also the side: -1 puts the button at x = -120 and 1 at x = 120.
    QVBaseObject& button =
        addSprite(*_uiScreen, *_pageContent, step < 0 ? names::sprite("gBtnListBack") : names::sprite("gBtnListNext"),
                  {side * 120.f, footerHeight / 2.f - _frame->h2(), -10.f});
    const int page = _page + step;
    if (page < 0 || page >= pageCount()) return tint(button, blue * BRAXOAssets::gcol_transparency50);
    // The step travels as intVal, and turnPage adds it to the current page.
    _uiScreen->setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &AchievementBoard::turnPage),
                                    BRAXOAssets::sfx().sfx_uiSubtleClick, 1.5f, "", step);
}

void AchievementBoard::turnPage(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.1f)) return;
    // Clamped, so that a press which arrives late cannot lead past either end.
    _page = std::clamp(_page + interaction.intVal, 0, pageCount() - 1);
    showPage();
}

// Discards the container of the former page with what hangs on it and builds a new one from _page.
// The arrows are made anew as well, since which of them is dimmed depends on the page.
void AchievementBoard::showPage() {
    discard(_pageContent);
    _pageContent = &pin(_uiScreen->createCustomObject("page"), *_frame);
    const float bottom = footerHeight - _frame->h2();
    addText(*_uiScreen, *_pageContent, "pageNumber",
            "PAGE " + std::to_string(_page + 1) + "/" + std::to_string(pageCount()), centred(subHeading(blue)),
            {0.f, bottom - footerHeight / 2.f, -1.f});
    addPageButton(-1);
    addPageButton(1);

    // A pitch is a plate plus one gap. A frame 608 wide gives 300, so the plates are 292 wide,
    // with 8 between them and at both sides. The height works the same way from contentTop down to
    // the footer.
    const Vec2 pitch{(_frame->w() - gap) / columns, (contentTop() - bottom + gap) / rows};
    const std::vector<Definition> all = AchievementManager::definitions();
    const int first = _page * achievementsPerPage;
    // The last page may be shorter: of 30 achievements, the third page starts at 24 and stops
    // after 6.
    for (int cell = 0; cell < achievementsPerPage && first + cell < std::ssize(all); ++cell) {
        // Cell 3 is the second column of the second row. Subtracting 0.5 centres exactly two
        // columns, so another column count needs another offset here.
        const Vec2 place{pitch.x * (static_cast<float>(cell % columns) - 0.5f),
                         contentTop() + gap / 2.f - pitch.y * (static_cast<float>(cell / columns) + 0.5f)};
        const Definition& achievement = all[first + cell];
        describeAchievement(*_uiScreen, addPlate(*_pageContent, pitch - gap, place, isEarned(achievement)),
                            achievement);
    }
    // Needed on every turn, because open sets the layer only once, for the first page.
    _pageContent->object().setLayerRecursively(engine::Layer::QVUIMask);
}

// Makes one row for each endless level. There is no paging, so the board's size has to hold them
// all.
void LeaderboardBoard::createContent() {
    QVUIScreenBase& screen = *_uiScreen;
    int number = 0;
    for (const auto& level : GE_GameData::getEndlessLevels()) {
        // The level's place in the list selects its leaderboard, so the two orders must agree.
        const auto best = engine::gamesService().bestScore(LeaderboardManager::GetLeaderboardID(number));
        // The number is raised only after use: row 0 is centred 39.5 below the top of the content,
        // and each further row 87 lower.
        const float y = contentTop() - scoreRowHeight / 2.f - (scoreRowHeight + gap) * static_cast<float>(number++);
        const QVBaseObject& plate =
            addPlate(*_frame, {_frame->w() - 2.f * gap, scoreRowHeight}, {0.f, y}, best.has_value());

        QVBaseObject& star = addSprite(screen, plate, names::sprite("gEndlessStar"), {40.f - plate.w2(), 0.f, -1.f});
        // A stored best score of zero still counts as a score: the star is lit and "0" is shown
        // instead of the placeholder.
        star.setCurrentFrame(best ? 1 : 0);
        addText(screen, plate, "level", engine::toUpper(engine::trim(level->levelDisplayName)), heading(blue),
                {star.lBorderRight() + 2.f * gap, 0.f, -1.f});
        addText(screen, plate, "score", best ? engine::withThousands(*best) : "NO SCORE YET",
                rightAligned(best ? heading(orange) : subHeading(unlit)), {plate.w2() - 2.f * gap, 0.f, -1.f});
    }
}
