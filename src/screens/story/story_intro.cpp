/*
 * Plays the story against a clock of its own and moves on when that runs out. Each update turns
 * the elapsed seconds into a stage, and entering the last stage opens the next screen. Skipping
 * merely sets the clock to the end, so both ways out pass through setContentForStage.
 */
#include "screens/story/story_intro.hpp"

#include "data/code_names.hpp"
#include "engine/core/reset_hook.hpp"
#include "framework/sound_manager.hpp"
#include "framework/time.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/new_team_member.hpp"

using namespace layout;
using StoryIntro = UI_Screen_StoryIntro;

namespace {

constexpr std::array stageEnds{5.f, 9.f, 13.f, 23.5f};
// Must lie beyond the last entry of stageEnds, so that a clock set to it by skipIntro is past
// every stage.
constexpr float lastStage = 23.6f;
/// In front of everything in the story.
constexpr float skipDepth = -1500.f;

const engine::ResetHook forgetReplay([] { StoryIntro::isReplay = false; });

}  // namespace

void StoryIntro::createScreenArrangement() {
    UI_MenuSystem::instance->DestructBG(true);
    // Reset here so that a new showing does not start from the end of an earlier one.
    _introSeq = 0.f;
    _currentStage = -1.f;

    QVBaseObject* anywhere = createCustomObject("BG");
    setObjectInteraction(anywhere, interactionPhase::all, handlerOf(this, &StoryIntro::showSkip),
                         areaOf(*anywhere, {width(), height()}));

    _btnSkip = &makeButton(*this, nullptr, "SKIP", orange);
    _btnSkip->object().setPosition(
        {rightBorder() - _btnSkip->w2() - 10.f, bottomBorder() + _btnSkip->h2() + 10.f, skipDepth});
    setObjectInteraction(_btnSkip, interactionPhase::all, handlerOf(this, &StoryIntro::skipIntro), sfx().sfx_uiNegative,
                         1.5f);
    _btnSkip->object().setActive(false);

    createObjectFromPrefab(BRAXOAssets::instance->gameIntro);
    QVSoundManager::instance->setMusic(names::clip("music_intro"), false);
}

void StoryIntro::update() {
    UI_Screen_BaseBRAXOMenuScreen::update();
    if (!screenOpen()) return;
    _introSeq += QVTime::deltaTime;
    // Finds the first end later than the clock: 4.9 seconds give stage 5, exactly 5 give stage 9,
    // and from 23.5 on there is none left, which means lastStage.
    const auto stage = std::ranges::upper_bound(stageEnds, _introSeq);
    setContentForStage(stage != stageEnds.end() ? *stage : lastStage);
}

void StoryIntro::setContentForStage(float inStage) {
    // Update passes the same stage frame after frame; the exchange lets only the change to the
    // last one through, so the switch is asked for once.
    if (std::exchange(_currentStage, inStage) == inStage || inStage != lastStage) return;
    if (!isReplay) UI_Screen_NewTeamMember::SetPendingUnlock(ENUM_HeroClass::engineer);
    // The next screen stands on the shared background; shown now, it also fills the frames of the switch, which
    // would otherwise flash black between the story's last picture and that screen.
    UI_MenuSystem::instance->CreateBG();
    goTo(isReplay ? "levelSelect" : "newTeamMember");
    QVSoundManager::instance->setMusic(names::clip("music_menu"), true);
}

void StoryIntro::showSkip(const QVUIInteraction& interaction) {
    if (!interaction.isUp() || _btnSkip->object().activeSelf()) return;
    _btnSkip->object().setActive(true);
    flashOnEntry(*_btnSkip, false);
    Transition::Trigger(&_btnSkip->object());
}

void StoryIntro::skipIntro(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.07f)) _introSeq = lastStage;
}
