#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "framework/local_storage.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/dormant/dormant_screens.hpp"
#include "screens/save_slots/save_slot.hpp"
#include "screens/story/story_intro.hpp"

using namespace layout;

namespace {

constexpr std::string_view iconSheet = "ui_skillIcons";

struct Choice {
    std::string_view frameName, icon, title, description;
};

constexpr Choice choices[] = {
    {"frameEasy", names::sprite("gSkillIconAntiAir"), "EASY", "When you just want to smell gibs in the morning"},
    {"frameNormal", names::sprite("gSkillIconBackstab"), "NORMAL", "All in a day's work"},
    {"frameHard", names::sprite("gSkillIconDeadshot"), "HARDCORE", "Truly DOVAVODU's finest"},
};

}  // namespace

void UI_Screen_Difficulty::openScreen() {
    UI_MenuSystem::instance->ResetUICameras();
    UI_Screen_BaseBRAXOMenuScreen::openScreen();
}

void UI_Screen_Difficulty::closeScreen() {
    BRAXOAssets::unloadInterfaceSheet(iconSheet);
    UI_Screen_BaseBRAXOMenuScreen::closeScreen();
}

void UI_Screen_Difficulty::createScreenArrangement() {
    createBaseElementsWithScreenTitle("SELECT DIFFICULTY", false, false);
    _btnBack->object().setActive(false);
    BRAXOAssets::loadInterfaceSheet(iconSheet);
    for (int index = 0; index < std::ssize(choices); ++index) createChoice(index);
}

void UI_Screen_Difficulty::createChoice(int index) {
    const Choice& choice = choices[index];
    const float size = std::min(350.f, (width() - 4.f * side) / 3.f);
    auto& frame = makePanel(*this, nullptr, choice.frameName, {names::sprite("gFrame"), {}, Vec2(size)});
    moveToLocal(frame, static_cast<float>(index - 1) * (size + side), 0.f);

    QVBaseObject& icon = addSprite(*this, frame, choice.icon);
    icon.object().setLocalScale(1.6f);
    icon.setLy(frame.h2() - 1.5f * icon.h2());
    tint(icon, blue);
    CreateTitle(frame, choice.title);
    CreateDesc(frame, choice.description);
    setObjectInteraction(&frame, interactionPhase::all, handlerOf(this, &UI_Screen_Difficulty::HandleSelected),
                         sfx().sfx_uiPositive, 1.f, {}, index);
}

void UI_Screen_Difficulty::CreateTitle(const QVBaseObject& frame, std::string_view title) {
    addText(*this, frame, "Title", title, midHeight(centred(heading(blue))));
}

void UI_Screen_Difficulty::CreateDesc(const QVBaseObject& frame, std::string_view description) {
    addText(*this, frame, "Description", description, paragraph(body(blue), 0.8f * frame.w()),
            {0.f, -0.3f * frame.h(), 0.f});
}

void UI_Screen_Difficulty::HandleSelected(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    QVLocalStorage::SetDifficulty(static_cast<Difficulty>(interaction.intVal));
    UI_Screen_StoryIntro::isReplay = false;
    goTo("storyIntro");
}

void UI_Screen_Difficulty::goBackHandler() {
    if (UI_Screen_SaveSlot* slots = UI_Screen_SaveSlot::instance) {
        GE_GameData::loadSlot(slots->_pendingSlotForDelete);
        // With heroes it is somebody's game, not the one just begun.
        if (GE_GameData::getHeroTeam().empty()) slots->deleteSlot(slots->_pendingSlotForDelete);
    }
    goTo("saveSlot");
}
