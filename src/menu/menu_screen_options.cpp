/*
 * Builds the options popup and applies what the player changes in it. The box is laid out from top
 * to bottom, each heading and control placed below one made before it, so the order of the create
 * calls matters. The handlers change the settings and the look of the controls at once, while
 * GE_Settings::SaveData runs when dismissOptions closes the box. Dragging the music knob is split
 * in two: ChangeMusicSlider notes when a drag starts and ends, and dragMusicSlider moves the knob
 * in between. The two input mode handlers at the end work without the box.
 */
#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "data/settings.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/display.hpp"
#include "framework/sound_manager.hpp"
#include "menu/layout.hpp"
#include "menu/menu_screen.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"
#include "services/analytics.hpp"
#include "services/scores_and_achievements.hpp"

using namespace layout;
using MenuScreen = UI_Screen_BaseBRAXOMenuScreen;

namespace {

constexpr float optionsDepth = -550.f;
// An intVal of 1 opens the box without its panel animation; the animations of the buttons still
// run.
constexpr int withoutPopUp = 1;

// Positions are centres, so both half heights are taken off. With above at y 100 and 40 high, an
// object 60 high and a gap of 20, the object lands at 100 - 20 - 30 - 20 = 30.
void placeBelow(QVBaseObject& object, const QVBaseObject& above, float gap) {
    object.setY(above.y() - above.h2() - object.h2() - gap);
}

void showChoice(QVBaseObject& button, bool chosen) {
    markChoice(button, chosen, -20.f, -10.f);
}

// The mode is stored even if a button is null; a missing button merely goes untinted.
void chooseInputMode(ENUM_INPUTMODE mode, const QVBaseObject* chosen, const QVBaseObject* other) {
    GE_GameData::setInputMode(mode);
    if (chosen) tint(*chosen, blue);
    if (other) tint(*other, deepBlue);
}

}  // namespace

void MenuScreen::optionsMenu(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.15f)) return;
    // The box is put on the layer QVUIMask, which the mask camera draws, so that camera has to be
    // on while the box is open. dismissOptions turns it off again.
    UI_MenuSystem::instance->showMaskLayer(true);
    CreateOptionsPopup(interaction.intVal);
}

void MenuScreen::CreateOptionsPopup(int intVal) {
    engine::log::info("Opening options");
    discard(_optionsBox);
    Analytics::LogEvent("UI - Settings", false);
    // dismissOptions does nothing unless this flag is set.
    isOpenOptionsMenu = true;

    _optionsBox = &createPopup(*this, "optionsBox", {.title = "OPTIONS", .size = {450.f, 592.f}});
    UIO_SlicedPanel& box = *_optionsBox;
    box.setZ(optionsDepth);
    QVBaseObject& close = addSprite(*this, box, names::sprite("gBtnClose"));
    // Puts the close button into the top right corner, edge to edge. In a box 450 wide, a button
    // 40 wide gets x = 225 - 20 = 205.
    close.object().setLocalPosition({box.w2() - close.w2(), box.h2() - close.h2(), -10.f});
    setObjectInteraction(&close, interactionPhase::all, handlerOf(this, &MenuScreen::CloseOptions),
                         BRAXOAssets::sfx().sfx_uiNegative, 2.f, "", 1);

    // These four calls depend on each other: the music heading hangs below _btnSoundOn and the
    // last heading below the first gore button, so those must exist by then.
    createSoundButtons(createOptionsHeading("soundHeading", "SOUND EFFECTS", *box.objTitle(), 40.f));
    QVBaseObject& sliderBar = createMusicSlider(createOptionsHeading("musicHeading", "MUSIC", *_btnSoundOn, 30.f));
    createGoreButtons(createOptionsHeading("gibsHeading", "GORE AMOUNT", sliderBar, 30.f));
    createServiceButtons(createOptionsHeading("Achievements Heading", "PLAY SERVICES", *_btnGibs.front(), 20.f));
    // Comes after the controls are added, because the recursive change does not reach children
    // added later.
    box.object().setLayerRecursively(engine::Layer::QVUIMask);

    if (intVal != withoutPopUp) UI_Transition_Item::TemplatePanelPopup({&box.object()});
    UI_Transition_Item::TemplateButton(close.object(), false, 0.2f);
    UI_Transition_Item::TemplateButton(_btnMusicSlider->object(), false, 0.2f);
    if (GE_Settings::SoundEffects)
        UI_Transition_Item::TemplateButton(_btnSoundOn->object(), false, 0.3f);
    else
        UI_Transition_Item::TemplateButton(_btnSoundOff->object(), false, 0.4f);
    // Triggered last, when the templates of the box and its buttons are set up, including those
    // from createServiceButtons.
    UI_Transition_Item::Trigger(&box.object());
}

// Returns the bar so that the caller can place the next controls below it.
QVBaseObject& MenuScreen::createOptionsHeading(std::string_view name, std::string_view title, const QVBaseObject& above,
                                               float gap) {
    UIO_StretchedPanel& bar = addSectionBar(*this, *_optionsBox, name, title);
    placeBelow(bar, above, gap);
    return bar;
}

// The intVal given to each button, 1 for on and 0 for off, is what SetSoundEffects reads back.
void MenuScreen::createSoundButtons(const QVBaseObject& heading) {
    const auto addSwitch = [&](bool on, const SfxItem& sound) {
        // For a sprite 100 wide, ON sits at -48 and OFF at 48. They span -98 to 2 and -2 to 98,
        // overlapping by 4 units in the middle.
        QVBaseObject& button = addSprite(*this, *_optionsBox, names::sprite("gOptionsHollowButton"));
        // The two share the line between them.
        button.setLx(on ? 2.f - button.w2() : button.w2() - 2.f);
        placeBelow(button, heading, 20.f);
        showChoice(button, on == GE_Settings::SoundEffects);
        setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &MenuScreen::SetSoundEffects), sound, 1.2f,
                             "", on ? 1 : 0);
        return &button;
    };
    _btnSoundOn = addSwitch(true, BRAXOAssets::sfx().sfx_uiSkillUp);
    _btnSoundOff = addSwitch(false, {});
    soundOnLabel = &addText(*this, *_btnSoundOn, "soundOnLabel", "ON", centred(subHeading(blue)));
    soundOffLabel = &addText(*this, *_btnSoundOff, "soundOffLabel", "OFF", centred(subHeading(blue)));
}

QVBaseObject& MenuScreen::createMusicSlider(const QVBaseObject& heading) {
    auto* bar = createCustomObject<UIO_StretchedPanel>("musicSliderBack");
    // As wide as the two sound buttons together, less their overlap: 2 * 100 - 4 = 196 for buttons
    // 100 wide.
    bar->initObject(names::sprite("gOptionsMusicSliderBar"), "", 2.f * _btnSoundOn->w() - 4.f, blue);
    placeBelow(pin(bar, *_optionsBox, {0.f, 0.f, -5.f}), heading, 30.f);
    // The farthest the knob's centre may go from the middle, 10 units short of either end of the
    // bar. A bar 196 wide gives 88.
    _musicSliderOffset = bar->w2() - 10.f;

    // Maps a volume of 0 to 1 onto -offset to +offset. With an offset of 88, volume 0 gives -88,
    // 0.5 gives 0 and 0.75 gives 44. dragMusicSlider does the reverse, so the two formulas must
    // change together.
    const float knobX = GE_Settings::MusicVolume * 2.f * _musicSliderOffset - _musicSliderOffset;
    _btnMusicSlider = &addSprite(*this, *_optionsBox, names::sprite("gOptionsMusicSlider"), {knobX, bar->ly(), -10.f});
    setObjectInteraction(_btnMusicSlider, interactionPhase::all, handlerOf(this, &MenuScreen::ChangeMusicSlider),
                         SfxItem(), 2.f, "", 0);
    return *bar;
}

// The index of a button is also its gore amount: it is compared with getGibAmount, sent as intVal
// and used to index _btnGibs and gibsLabels.
void MenuScreen::createGoreButtons(const QVBaseObject& heading) {
    static constexpr std::array<std::string_view, goreSteps> labels{"OFF", "LOW", "MED", "HIGH"};
    static constexpr Vec3 scale{0.625f, 0.75f, 1.f};
    for (int step = 0; step < goreSteps; ++step) {
        QVBaseObject& button = addSprite(*this, *_optionsBox, names::sprite("gOptionsHollowButton"));
        // The four buttons stand side by side around the middle. A sprite 160 wide shrinks to 100,
        // which gives x = -150, -50, 50 and 150. The scale is multiplied in by hand because it is
        // applied to the button only further down.
        button.setLx(button.w() * scale.x * (static_cast<float>(step) - 1.5f));
        placeBelow(button, heading, 20.f);
        showChoice(button, step == GE_GameData::getGibAmount());
        button.object().setLocalScale(scale);
        setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &MenuScreen::SetGibs),
                             BRAXOAssets::sfx().sfx_uiSubtleClick, 1.2f, "", step);

        QVSpriteString& label =
            addText(*this, button, "gibsLabel" + std::string(labels[step]), labels[step], centred(subHeading(blue)));
        // The label is added to a button that is already scaled, so its local scale at this point
        // is recorded as its base.
        label.baseScale = label.object().localScale();
        _btnGibs[step] = &button;
        gibsLabels[step] = &label;
    }
}

void MenuScreen::createServiceButtons(const QVBaseObject& heading) {
    const auto addButton = [&](std::string_view label, float side, auto action) {
        QVBaseObject* button =
            createFittedLabeledRectangularBtn(label, orange, labelBlue, _optionsBox, true, 2.f * innerSide);
        // The side of -1 or 1 mirrors the two buttons, each innerSide away from its edge of the
        // box. The y of 0 is provisional, as placeBelow sets the real one.
        pin(button, *_optionsBox, {side * (_optionsBox->w2() - button->w2() - innerSide), 0.f, -10.f});
        placeBelow(*button, heading, 20.f);
        setObjectInteraction(button, interactionPhase::all, handlerOf(this, action), SfxItem(), 1.25f, "", 0);
        UI_Transition_Item::TemplateButton(button->object(), true, 0.5f);
    };
    addButton("ACHIEVEMENTS", -1.f, &MenuScreen::OpenAchievements);
    addButton("LEADERBOARDS", 1.f, &MenuScreen::OpenLeaderboard);
}

void MenuScreen::CloseOptions(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.05f)) dismissOptions();
}

void MenuScreen::dismissOptions() {
    // Clears the flag and tests its old value in one step, so a second call neither saves again
    // nor touches the mask layer.
    if (!std::exchange(isOpenOptionsMenu, false)) return;
    UI_MenuSystem::instance->showMaskLayer(false);
    GE_Settings::SaveData();
    QVSoundManager::instance->ChangeMusicVolume();
    // Ends a drag that is still under way, so dragMusicSlider ignores pointer moves after the box
    // has closed.
    _dragPending = false;
    discard(_optionsBox);
}

void MenuScreen::SetSoundEffects(const QVUIInteraction& interaction) {
    const bool on = interaction.intVal == 1;
    if (!interaction.pressButton(1.3f, on ? soundOnLabel : soundOffLabel)) return;
    showChoice(*_btnSoundOn, on);
    showChoice(*_btnSoundOff, !on);
    GE_Settings::SoundEffects = on;
}

// intVal must be a valid step, because at checks the index before anything is changed.
void MenuScreen::SetGibs(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.25f, gibsLabels.at(interaction.intVal))) return;
    GE_Main::SetGibsAmount(interaction.intVal);
    for (int step = 0; step < goreSteps; ++step) showChoice(*_btnGibs[step], step == interaction.intVal);
}

// A release outside the knob has to end the drag too, since the pointer easily leaves the knob
// while dragging. Otherwise the knob would go on following it.
void MenuScreen::ChangeMusicSlider(const QVUIInteraction& interaction) {
    if (interaction.isDown()) {
        _btnMusicSlider->ScaleBtn(1.1f, 10.f);
        _dragPending = true;
    } else if (interaction.isUp() || interaction.currentPhase == interactionPhase::upOutside) {
        _btnMusicSlider->ScaleToBase();
        _dragPending = false;
    }
}

void MenuScreen::dragMusicSlider(float pointerX) {
    if (!_dragPending || !_optionsBox) return;
    const float fromCentre = (pointerX - static_cast<float>(engine::display::width()) / 2.f) / uiScale();
    _btnMusicSlider->setLx(std::clamp(fromCentre, -_musicSliderOffset, _musicSliderOffset));
    GE_Settings::MusicVolume = (_btnMusicSlider->lx() + _musicSliderOffset) / (2.f * _musicSliderOffset);
    QVSoundManager::instance->ChangeMusicVolume();
}

void MenuScreen::OpenAchievements(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.08f)) KLD_ScoresAndAchievements::ShowAchievements();
}

void MenuScreen::OpenLeaderboard(const QVUIInteraction& interaction) {
    if (interaction.pressButton(1.08f)) KLD_ScoresAndAchievements::ShowLeaderboards();
}

void MenuScreen::setInputModeLeft(const QVUIInteraction& interaction) {
    // The chosen mode's button is passed first, as chooseInputMode tints the first one blue and
    // the second deepBlue.
    if (interaction.isUp()) chooseInputMode(ENUM_INPUTMODE::leftClick, _btnLeft, _btnRTS);
}

void MenuScreen::setInputModeRTS(const QVUIInteraction& interaction) {
    if (interaction.isUp()) chooseInputMode(ENUM_INPUTMODE::RTS, _btnRTS, _btnLeft);
}
