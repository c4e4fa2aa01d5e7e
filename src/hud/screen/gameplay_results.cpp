// The end of a mission: a few seconds of music, the rating panel, and the experience panel.
#include "battle/game_controller.hpp"
#include "battle/game_map.hpp"
#include "battle/unit_manager.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/text.hpp"
#include "framework/local_storage.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "framework/tools.hpp"
#include "heroes/hero.hpp"
#include "hud/gameplay_screen.hpp"
#include "menu/cells/xp_gain_cell.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"
#include "menu/widgets/rating_frame.hpp"
#include "screens/common/unit_display.hpp"
#include "services/ads.hpp"
#include "services/etc.hpp"
#include "services/scores_and_achievements.hpp"

using namespace layout;
using Transition = UI_Transition_Item;

namespace {

// Seconds into the end sequence.
constexpr float jingleTime = 0.5f;
constexpr float closingLineTime = 2.f;
// Also ends the sequence: once the timer has reached this value, runEndSequence does nothing more.
constexpr float ratingPanelTime = 3.f;

// Paid for each wave before the one reached, so the wave in which the run ended adds nothing by
// itself.
constexpr int scorePerWave = 25'000;
// Compared with getLevelNum() when a won mission is left through CONTINUE.
constexpr int levelThatAsksForReview = 4;
constexpr float endPanelDepth = -300.f;
constexpr float buttonDepth = -50.f;
constexpr float textMargin = 50.f;
/// The squad as it stands in the experience panel's spare room: about a hero's height, in panel units.
constexpr float standingHeight = 60.f;
// Keeps the squad from growing without limit when there are few lines of experience and the room
// is large.
constexpr float largestStandingScale = 3.5f;
// With less height than this between the lines and the buttons, the squad is left out altogether.
constexpr float leastRoomForSquad = 90.f;
/// In front of the panel, whose glass would dim them.
constexpr float squadDepth = -200.f;

/// An icon and "+amount", centred together on `centreX`.
void addReward(QVUIScreenBase& screen, const QVBaseObject& frame, std::string_view sprite, std::string_view name,
               int amount, float centreX) {
    QVBaseObject& icon = addSprite(screen, frame, sprite, {0.f, 0.f, -1.f});
    QVSpriteString& text =
        addText(screen, frame, name, "+" + engine::withThousands(amount), heading(), {0.f, 0.f, -1.f});
    icon.setLx(centreX - 0.5f * (icon.w2() + text.w() + 5.f));
    // The text is placed from the icon's right border, so the icon has to be in its final place
    // first.
    text.setLx(icon.lBorderRight() + 5.f);
}

// Sets up the panel's own transitions and then starts them. Callers use it after the buttons and
// the content have been given theirs.
void popUp(UIO_SlicedPanel& panel) {
    Transition::TemplatePanelPopup({&panel.object()});
    Transition::TemplateTextSlide(panel.objTitle()->object());
    Transition::Trigger(&panel.object());
}

}  // namespace

// An endless run counts as a good ending whatever _levelWon says. The colours, the jingle and the
// hero's closing line follow this, while the bulletin and the review question look at _levelWon
// itself.
bool UI_Screen_Gameplay::endsOnAHighNote() const {
    return _levelWon || GE_Main::instance->endlessMode;
}

Color UI_Screen_Gameplay::uiColor() const {
    return endsOnAHighNote() ? blue : BRAXOAssets::gcol_uiRed;
}

Color UI_Screen_Gameplay::uiBgColor() const {
    return endsOnAHighNote() ? deepBlue : BRAXOAssets::gcol_deepRed;
}

// Starts the end sequence but shows no panel yet. It clears the HUD, keeps the result in _levelWon
// and _winRating, and leaves the rest to runEndSequence, which builds the rating panel when its
// time comes.
void UI_Screen_Gameplay::setEndMatch(bool won, int rating) {
    EnableFF(false);
    QVSoundManager::instance->stopMusic();
    ResetZStack();

    const bool endless = GE_Main::instance->endlessMode;
    // An endless run that ends with `won` false is stored as lost too, so a reader of this flag
    // needs the endless flag beside it to tell the two apart.
    GE_GameData::lastLevelLost = !won;
    GE_GameData::lastLevelEndless = endless;
    reportMissionEvent("Game - End",
                       {"duration", std::to_string(engine::truncToInt(GE_GameMap::instance->MissionDuration)), "rating",
                        std::to_string(rating), "endless", endless ? "TRUE" : "FALSE"});

    destructObjects();
    _levelWon = won;
    _winRating = rating;
    // Back to zero, or runEndSequence would return at once after an earlier sequence had run to
    // its end.
    _winSequenceTimer = 0.f;
    _endSequenceMode = true;
}

// Moves the timer on by one frame per call and fires each step in the frame that crosses its time.
void UI_Screen_Gameplay::runEndSequence() {
    if (_winSequenceTimer >= ratingPanelTime) return;
    // std::exchange hands back the old time while storing the new one, so both ends of this
    // frame's interval are known.
    const float before = std::exchange(_winSequenceTimer, _winSequenceTimer + QVTime::deltaTime);
    // True in one frame only. Going from 0.49 to 0.51 plays the jingle at 0.5, and the next frame
    // starts at 0.51, already past it. A long frame from 0.4 to 3.1 skips nothing: all three steps
    // fire, in order.
    const auto justReached = [&](float time) { return before < time && _winSequenceTimer >= time; };

    if (justReached(jingleTime))
        QVSoundManager::instance->playSoundByName(endsOnAHighNote() ? "music_win" : "music_fail");
    if (justReached(closingLineTime)) playClosingLine();
    if (justReached(ratingPanelTime)) createWinRatingPanel();
}

// Picks a hero at random and falls back to the first in the list if that one is dead or is no
// GE_BaseHero. The fallback is not tested for death, so a squad without survivors can still have
// its line. An empty list means silence.
void UI_Screen_Gameplay::playClosingLine() const {
    const auto& heroes = GE_SubSys_UnitManager::instance->getHeroes();
    if (heroes.empty()) return;
    auto* speaker = dynamic_cast<GE_BaseHero*>(QVTools::getRandomElementFromList(heroes).get());
    if (!speaker || speaker->isDead()) speaker = dynamic_cast<GE_BaseHero*>(heroes.front().get());
    if (!speaker) return;

    if (endsOnAHighNote())
        speaker->triggerVictorySound();
    else
        speaker->triggerDefeatSound();
}

// Common start of both end panels. It destroys what the screen showed before, so the experience
// panel replaces the rating panel, and references to objects of the earlier panel must not be used
// after this call.
UIO_SlicedPanel& UI_Screen_Gameplay::createEndPanel(std::string_view title) {
    destructObjects();
    ResetZStack();
    UIO_SlicedPanel& panel = createPopup(
        *this, "gEndLevelBG", {.title = title, .size = {500.f, 500.f}, .color = uiColor(), .underlay = uiBgColor()});
    panel.centerTextHorizontally();
    panel.setLz(endPanelDepth);
    // The holder sits at the panel's own x and y, so borders measured on the panel also serve for
    // content pinned to the holder. Each new panel gets its own holder, so this has to run before
    // any content is pinned.
    _endLevelContentHolder = &pin(createCustomObject("winContentFrame"), panel, {0.f, 0.f, -1.f});
    return panel;
}

// Lays the panel out from both ends: rewards and stars down from the title, the button up from the
// lower edge. What is left between them goes to the endless score or to the bulletin, which is why
// those come last.
void UI_Screen_Gameplay::createWinRatingPanel() {
    const GE_Main& game = *GE_Main::instance;
    _bossBanner.fadeOut();
    GE_GameData::GenerateNewBulletinSeeds();
    // Endless mode is tested first, so such a run is neither complete nor failed in the title.
    UIO_SlicedPanel& panel = createEndPanel(game.endlessMode ? "MISSION ENDED"
                                            : _levelWon      ? "MISSION COMPLETE"
                                                             : "MISSION FAILED");
    _panelMissionComplete = &panel;

    const QVBaseObject& rewards = createRewardFrame(panel);
    auto& stars = pin(createCustomObject<UIO_RatingFrame>("ratingFrame"), *_endLevelContentHolder);
    // The music is handed over as a callback, so it starts when the rating frame calls it and not
    // here.
    stars.InitRatingFrame(rewards.w(), _winRating, uiColor(), true, PlayEndLevelMusic);
    stars.setLy(rewards.lBorderBottom() - stars.h2() - innerVertical);

    QVBaseObject& button = *createFittedLabeledRectangularBtn("CONTINUE", orange, labelBlue, &panel, false, 10.f);
    pin(&button, panel, {0.f, button.h2() - panel.h2() + 7.5f, buttonDepth});
    setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &UI_Screen_Gameplay::setCharactersGainXP),
                         BRAXOAssets::sfx().sfx_uiPositive, 1.1f);

    if (game.endlessMode) {
        stars.SetRatingWaveRequirements(*GE_GameData::getEndlessLevels().at(game.getLevelNum()));
        recordEndlessScore(panel, button);
    } else {
        createBulletin(panel, stars.lBorderBottom(), button.lBorderTop());
    }
    KLD_Ads::CacheInterstitial("level_up");

    Transition::TemplateButton(button.object(), true, 0.6f);
    Transition::TemplatePanelContent(Transition::eDir::up, {&_endLevelContentHolder->object()});
    popUp(panel);
    EnableFF(false);
}

// Returns the frame because the stars take their width from it and hang below its lower border.
QVBaseObject& UI_Screen_Gameplay::createRewardFrame(UIO_SlicedPanel& panel) {
    auto& frame = *createCustomObject<UIO_SlicedPanel>("Rewared Frame");
    frame.initObject(names::sprite("gFrame"), "", panel.w() - 2.f * innerSide, 65.f, uiColor());
    pin(&frame, panel, {0.f, panel.h2() - panel.titleBarHeight() - frame.h2() - innerVertical, -1.f});
    addUprightDivider(*this, frame, "Divider Reward", frame.h(), uiColor());

    const GE_GameMap& map = *GE_GameMap::instance;
    // A quarter of the width to either side puts each amount in the middle of its half, with the
    // divider between them. In a frame 400 wide they are centred on -100 and 100.
    addReward(*this, frame, names::sprite("gCoinGoldIcon"), "CoinsAmount", map.CoinsToGive, -0.25f * frame.w());
    addReward(*this, frame, names::sprite("gGemIcon"), "GemsAmount", map.GemsToGive, 0.25f * frame.w());
    return frame;
}

void UI_Screen_Gameplay::recordEndlessScore(UIO_SlicedPanel& panel, const QVBaseObject& button) {
    const GE_Main& game = *GE_Main::instance;
    const GE_GameMap& map = *GE_GameMap::instance;
    // Reaching wave 5 with 1,200 of build money left gives 4 * 25,000 + 1,200 = 101,200. A run
    // that ends in wave 1 scores its money alone.
    const int score = (map.WaveReached - 1) * scorePerWave + map.BuildMoneyRemaining;
    GE_GameData::setEndlessLevelHighscore(game.selectedLevel, score, false);
    GE_GameData::setEndlessLevelBestWave(game.selectedLevel, map.WaveReached, false);
    KLD_ScoresAndAchievements::ScoreSubmit(score, LeaderboardManager::GetLeaderboardID(game.getLevelNum()));
    reportMissionEvent("Game - Endless Score", {"score", std::to_string(score)});

    // Read after this run's score has been handed in, so that the HIGHSCORE line can already take
    // it into account.
    const int best = GE_GameData::getEndlessLevelHighscore(game.selectedLevel);
    TextStyle standing = wrapped(centred(heading(uiColor())), panel.w() - textMargin);
    // Held at its lower edge, the text grows upwards as lines are added or wrapped, away from the
    // button below it.
    standing.vertAlignment = stringVerticalAlignment::bottom;
    const QVSpriteString& scores =
        addText(*this, panel, "Endless Score",
                "SCORE: " + engine::withThousands(score) + "\nHIGHSCORE: " + engine::withThousands(best), standing,
                {0.f, button.lBorderTop() + 2.f * _paddingVertical, -1.f});
    QVSpriteString& wave = addText(*this, panel, "Wave Reached", "WAVE REACHED: " + std::to_string(map.WaveReached),
                                   paragraph(subHeading(uiColor()), panel.w() - textMargin), {0.f, 0.f, -1.f});
    // Placed from the top of the finished score text, whose height depends on its wrapping, so
    // that text has to be made first.
    wave.setLy(scores.lBorderTop() + wave.h() + innerVertical);
}

// `top` and `bottom` are heights within the panel, with `top` the larger. From 60 to -180 with an
// innerVertical of 10, the frame is 240 - 20 = 220 high and centred on -60, which leaves 10 free
// at each end.
void UI_Screen_Gameplay::createBulletin(UIO_SlicedPanel& panel, float top, float bottom) {
    const std::string bulletin =
        _levelWon ? GE_GameData::GetRandomBulletinPropaganda() : GE_GameData::GetRandomBulletinLoss();
    // The bulletin reads as the third of the panel's frames, not as a line adrift in the space that it is given.
    auto& frame = *createCustomObject<UIO_SlicedPanel>("Bulletin Frame");
    frame.initObject(names::sprite("gFrame"), "", panel.w() - 2.f * innerSide, top - bottom - 2.f * innerVertical,
                     uiColor());
    pin(&frame, panel, {0.f, (top + bottom) / 2.f, -1.f});
    addText(*this, panel, "tipMessage", bulletin, paragraph(body(uiColor()), panel.w() - textMargin),
            {0.f, (top + bottom + innerVertical) / 2.f, -1.f});
}

// The parameter is there for the rating frame's callback and is ignored.
void UI_Screen_Gameplay::PlayEndLevelMusic(int) {
    QVSoundManager::instance->setMusic(names::clip("music_aftermath"), true);
}

// The button reports all phases of a touch, so without this test the panel would be built for the
// other phases too.
void UI_Screen_Gameplay::setCharactersGainXP(const QVUIInteraction& interaction) {
    if (interaction.isUp()) createCharacterXPPanel();
}

// The lines come first, because they decide where the squad may stand. The buttons follow, because
// their upper border closes that space from below.
void UI_Screen_Gameplay::createCharacterXPPanel() {
    UIO_SlicedPanel& panel = createEndPanel("EXPERIENCE GAINED");
    _panelExpierenceGained = &panel;
    const auto [standing, linesBottom] = showExperience(panel);
    // Both buttons leave this screen, so the hero team is saved before either of them exists.
    GE_GameData::dataSave_heroTeam();
    QVLocalStorage::saveAll();

    const auto addButton = [&](std::string_view label, bool isMain, auto action) {
        QVBaseObject* button =
            createFittedLabeledRectangularBtn(label, isMain ? orange : blue, labelBlue, &panel, true, innerSide);
        // Distance from the panel's middle. The main button goes to the right by it and the other
        // one to the left.
        const float fromCentre = panel.w2() - button->w2() - 0.5f * innerSide;
        pin(button, panel, {isMain ? fromCentre : -fromCentre, button->h2() - panel.h2() + innerVertical, buttonDepth});
        setObjectInteraction(button, interactionPhase::all, handlerOf(this, action), BRAXOAssets::sfx().sfx_uiPositive,
                             1.1f);
        Transition::TemplateButton(button->object(), isMain, 0.6f);
        return button;
    };
    const QVBaseObject* proceed = addButton("CONTINUE", true, &UI_Screen_Gameplay::endScreenContinue);
    addButton("RETRY", false, &UI_Screen_Gameplay::restartGame);
    showSquadBelowLines(panel, standing, linesBottom, proceed->lBorderTop());
    popUp(panel);
}

/// Fewer than three lines leave the panel half empty, and the heroes who came back stand there.
void UI_Screen_Gameplay::showSquadBelowLines(const UIO_SlicedPanel& panel, const std::vector<HeroRecord>& heroes,
                                             float top, float bottom) {
    const float room = top - bottom - 2.f * innerVertical;
    // Also keeps the division by the number of heroes below from meeting a zero.
    if (heroes.empty() || room < leastRoomForSquad) return;
    // Each stands on his disc, which reaches a little below his feet.
    const float scale = std::min(largestStandingScale, room / ((1.f + unit_display::plinthDrop) * standingHeight));
    // The feet are raised by the depth of the disc at this scale. If the drop were 0.2, a room of
    // 144 would give a scale of 2: 120 for the hero and 24 for the disc beneath.
    const float feet = bottom + 2.f * innerVertical + unit_display::plinthDrop * standingHeight * scale;
    const float spacing = panel.w() / static_cast<float>(heroes.size());
    QVBaseObject& burst =
        addSprite(*this, *_endLevelContentHolder, names::sprite("gCellBurst"), {0.f, 0.5f * (top + bottom), -1.f});
    // Stretched separately in width and height to fill the space behind the squad, whatever its
    // proportions.
    burst.object().setLocalScale({(panel.w() - 2.f * innerSide) / burst.w(), room / burst.h(), 1.f});
    tint(burst, uiColor());
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        GE_BaseHero& hero = unit_display::createHero(*this, heroes[index]);
        hero.object().setLocalScale(scale);
        // The middle of the hero's own column, counted from the panel's middle. Three heroes on a
        // panel 500 wide stand at about -167, 0 and 167, and a single one stands at 0.
        const float x = (static_cast<float>(index) + 0.5f) * spacing - panel.w2();
        pin(&hero, *_endLevelContentHolder, {x, feet, squadDepth});
        unit_display::exhibit(hero, unit_display::restingTurn);
        // So that it stands in its pose from the first frame.
        hero.update();
        keepBelow(hero, _endLevelContentHolder->y() + top - innerVertical);
        std::vector<SceneObject*> shown = unit_display::standOnPlinth(*this, *_endLevelContentHolder, hero);
        // The hero joins the parts of his disc, so that they rise into place together.
        shown.push_back(&hero.object());
        Transition::TemplatePanelContent(Transition::eDir::up, shown);
    }
}

// Adds one cell per entry of ExperiencePaid and returns the heroes who are alive, with the lower
// border of the last cell. That border comes from the last entry and not from the lowest, so the
// entries have to run from the top row down.
std::pair<std::vector<UI_Screen_Gameplay::HeroRecord>, float> UI_Screen_Gameplay::showExperience(
    UIO_SlicedPanel& panel) {
    std::vector<HeroRecord> standing;
    // With no entries, the free space begins right under the title bar.
    float bottom = panel.h2() - panel.titleBarHeight();
    for (const auto& [record, amount, row] : GE_GameMap::instance->ExperiencePaid) {
        auto& cell = *createCustomObject<UIO_HeroXpGainCell>("Hero XP Cell");
        cell.initGridCell(record, uiColor(), panel.w() - 2.f * innerSide, amount);
        // Centre of row 0. With cells 80 high and an innerVertical of 10, each further row lies 85
        // lower, so row 2 is 170 below this.
        const float firstY = panel.h2() - panel.titleBarHeight() - innerVertical - cell.h2();
        pin(&cell, *_endLevelContentHolder,
            {0.f, firstY - (cell.h() + 0.5f * innerVertical) * static_cast<float>(row), 0.f});
        Transition::TemplatePanelContent(Transition::eDir::up, {&cell.object()});
        bottom = cell.lBorderBottom();
        // The dead keep their line of experience but do not stand with the squad.
        if (!record->IsDead()) standing.push_back(record);
    }
    return {standing, bottom};
}

void UI_Screen_Gameplay::endScreenContinue(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    // Asked after a win on this one level, and not again once the flag is set.
    if (_levelWon && GE_Main::instance->getLevelNum() == levelThatAsksForReview && !GE_GameData::getAskedToReview()) {
        KLD_Etc::AskForReview("GREAT VICTORY!",
                              "Heroes love ratings (especially good ones), please take a moment to share your opinion "
                              "and rate us. We value your contribution Soldier.");
        // Set without looking at any answer, so declining counts as having been asked.
        GE_GameData::setAskedToReview(true);
    }
    reportMissionEvent("Game - Continue");
    // The level number and the event above are dealt with while the game is still open. It is
    // closed before the next screen opens.
    GE_Main::instance->closeGame();
    UI_MenuSystem::instance->openUIScreen("levelSelect");
}

// Leaves as endScreenContinue does, but through the loading screen and without the review
// question. The selected level is not touched here.
void UI_Screen_Gameplay::restartGame(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    reportMissionEvent("Game - Retry");
    GE_Main::instance->closeGame();
    UI_MenuSystem::instance->openUIScreen("loading", "game_normal");
}
