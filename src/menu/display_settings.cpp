/*
 * Builds a popup in which the player picks full screen, quality level and resolution, and holds
 * those picks in members. createDisplaySettingsPopup() reads the current values first, because the
 * button builders compare against them to mark the chosen entry. Each button carries its meaning
 * in intVal, which the handlers read back as confirm, mode, level or list index. Presses and moves
 * feed _scroll, and update() spends its speed on _scrollPos, which shifts the container of the
 * resolution buttons.
 */
#include "menu/display_settings.hpp"

#include <algorithm>

#include "battle/game_controller.hpp"
#include "data/code_names.hpp"
#include "data/settings.hpp"
#include "framework/device_data.hpp"
#include "framework/tools.hpp"
#include "menu/layout.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"
#include "services/analytics.hpp"

using namespace layout;

namespace {

constexpr int confirm = 1;
constexpr int columns = 3;
// Rows that the scroll limit leaves in view. The window's own height comes from the heading and
// the divider, not from this number.
constexpr float visibleRows = 4.f;
constexpr float maskHeight = 500.f;
constexpr float wheelSpeed = -32.f;

void showChoice(QVBaseObject& button, bool chosen) {
    markChoice(button, chosen, -100.f, -70.f);
}

void flashChoice(const QVBaseObject& button, bool chosen) {
    UI_Transition_Item::TemplateButton(button.object(), false, chosen ? 0.3f : 0.4f);
}

bool isLargeEnough(engine::Resolution resolution) {
    return static_cast<float>(resolution.width) >= GE_Settings::MinResolution.x &&
           static_cast<float>(resolution.height) >= GE_Settings::MinResolution.y;
}

}  // namespace

float UIO_DisplaySettings::w() const {
    return _frame ? _frame->w() : QVBaseObject::w();
}

float UIO_DisplaySettings::h() const {
    return _frame ? _frame->h() : QVBaseObject::h();
}

void UIO_DisplaySettings::update() {
    QVBaseObject::update();
    _scroll.slowDown();
    // The limit of 0 is applied last and so wins: a short list has a positive _yStack, say 130,
    // which min() brings back to 0, so the list rests at its top. With _yStack at -350, a position
    // of -340 and a speed of 28.8, the result of -368.8 stops at -350.
    _scrollPos = std::min(std::max(_scrollPos - _scroll.speed(), _yStack), 0.f);
    // The sign flips here: a position of -100 lifts the container by 100 and brings lower rows
    // into the window.
    if (_resContainer) _resContainer->object().setLocalPosition({0.f, -_scrollPos, 0.f});
}

void UIO_DisplaySettings::createDisplaySettingsPopup() {
    UI_MenuSystem::instance->showMaskLayer(true);
    _fullscreen = GE_Settings::Fullscreen;
    _resolution = {engine::roundToInt(GE_Settings::Resolution.x), engine::roundToInt(GE_Settings::Resolution.y)};
    _lightQualityLevel = engine::display::qualityLevel();
    discard(_frame);
    _uiScreen->ResetZStack();
    Analytics::LogEvent("UI - Display Settings", false);

    _frame = &createPopup(*_uiScreen, "Display Settings", {.title = "DISPLAY SETTINGS", .size = {650.f, 700.f}});
    _frame->object().setParent(&object());
    _frame->setLz(-550.f);
    // The footer and the resolution heading must exist before the window, which fills the space
    // from the heading's lower border down to the divider's upper one.
    const QVBaseObject& divider = createFooter();
    createHeading("Fullscreen Heading", "FULLSCREEN", 260.f);
    createFullscreenButtons();
    createHeading("Lighting Heading", "QUALITY/LIGHTING SETTINGS", 140.f);
    createQualityButtons();
    const QVBaseObject& listHeading = createHeading("Resolution Heading", "RESOLUTION", 20.f);
    createResolutionButtons();
    createResolutionWindow(listHeading.borderBottom(), divider.borderTop());

    UI_Transition_Item::TemplatePanelPopup({&_frame->object()});
    UI_Transition_Item::Trigger(&_frame->object());
}

QVBaseObject& UIO_DisplaySettings::createFooter() {
    const auto addButton = [&](std::string_view label, bool confirms) -> QVBaseObject& {
        QVBaseObject* button = _uiScreen->createFittedLabeledRectangularBtn(label, confirms ? orange : blue, labelBlue,
                                                                            _frame, true, 2.f * innerSide, 0.75f);
        // Leaves innerSide free at the frame's edge: half widths of 325 and 80 with a gap of 20
        // give 225, so CONFIRM sits at -225 and CANCEL at 225.
        const float fromCentre = _frame->w2() - button->w2() - innerSide;
        pin(button, *_frame,
            {confirms ? -fromCentre : fromCentre, button->h2() - _frame->h2() + innerVertical, -100.f});
        _uiScreen->setObjectInteraction(button, interactionPhase::all, handlerOf(this, &UIO_DisplaySettings::Close),
                                        BRAXOAssets::sfx().sfx_uiSubtleClick, 1.1f, "", confirms ? confirm : 0);
        UI_Transition_Item::TemplateButton(button->object(), confirms, 0.6f);
        button->object().add<UI_Transition_Item>().SetFadeMove(0.2f, {64.f, 0.f}, 0.9f, 0.5f);
        return *button;
    };
    const float buttonsTop = addButton("CONFIRM", true).borderTop();
    addButton("CANCEL", false);

    QVBaseObject& divider = addDivider(*_uiScreen, *_frame, "Divider", _frame->w(), blue, {0.f, 0.f, -10.f});
    divider.setY(buttonsTop + innerVertical + divider.h2());
    return divider;
}

QVBaseObject& UIO_DisplaySettings::createHeading(std::string_view name, std::string_view title, float localY) {
    QVBaseObject& bar = addSectionBar(*_uiScreen, *_frame, name, title);
    bar.setLy(localY);
    return bar;
}

void UIO_DisplaySettings::createFullscreenButtons() {
    const auto addSwitch = [&](bool on, std::string_view labelName, std::string_view label) {
        QVBaseObject& button = addSprite(*_uiScreen, *_frame, names::sprite("gOptionsHollowButton"), {0.f, 200.f, 0.f});
        // The switches overlap by 4 around the middle: at a width of 200 the centres are -98 and
        // 98, so ON ends at 2 and OFF starts at -2.
        button.setLx(on ? 2.f - button.w2() : button.w2() - 2.f);
        showChoice(button, on == _fullscreen);
        _uiScreen->setObjectInteraction(&button, interactionPhase::all,
                                        handlerOf(this, &UIO_DisplaySettings::SetFullscreen),
                                        BRAXOAssets::sfx().sfx_uiPositive, 1.2f, "", on ? 1 : 0);
        addText(*_uiScreen, button, labelName, label, centred(subHeading(blue)));
        if (on == _fullscreen) flashChoice(button, on);
        return &button;
    };
    _btnFullscreenOn = addSwitch(true, "fullscreenOnLabel", "ON");
    _btnFullscreenOff = addSwitch(false, "fullscreenOffLabel", "OFF");
}

void UIO_DisplaySettings::createQualityButtons() {
    static constexpr Vec3 scale{0.75f, 0.8f, 1.f};
    // The level is at once the place in the row, the intVal and the index into _btnQuality, so the
    // labels must stay in level order and within the array's four entries.
    int level = 0;
    for (const std::string label : {"BASIC", "LOW", "GOOD", "GREAT"}) {
        QVBaseObject& button = addSprite(*_uiScreen, *_frame, names::sprite("gOptionsHollowButton"), {0.f, 80.f, 0.f});
        // The scale is multiplied in by hand because the button does not have it yet: a width of
        // 200 becomes 150, and the levels land at -225, -75, 75 and 225.
        button.setLx(button.w() * scale.x * (static_cast<float>(level) - 1.5f));
        button.object().setLocalScale(scale);
        showChoice(button, level == _lightQualityLevel);
        _uiScreen->setObjectInteraction(&button, interactionPhase::all,
                                        handlerOf(this, &UIO_DisplaySettings::SetQuality),
                                        BRAXOAssets::sfx().sfx_uiSubtleClick, 1.2f, "", level);
        addText(*_uiScreen, button, "gibsLabel" + label, label, centred(subHeading(blue)));
        flashChoice(button, level == _lightQualityLevel);
        _btnQuality[level++] = &button;
    }
}

void UIO_DisplaySettings::createResolutionButtons() {
    _resContainer = &pin(_uiScreen->createCustomObject("Resolution Container"), *_frame);
    _validResolutions = engine::display::resolutions();
    // Filtering comes before the buttons are made, so that a button's index fits _validResolutions
    // as well as _resButtons.
    std::erase_if(_validResolutions, std::not_fn(isLargeEnough));
    _resButtons.clear();

    for (const engine::Resolution resolution : _validResolutions) {
        const int index = static_cast<int>(_resButtons.size());
        const bool chosen = resolution == _resolution;
        if (chosen) _resolutionIndex = index;
        QVBaseObject* button = _uiScreen->createLabeledRectangularBtn(
            std::to_string(resolution.width) + "x" + std::to_string(resolution.height), chosen ? orange : blue,
            deepBlue);
        // Columns run -1, 0, 1 and rows count down from 0: index 7 gives column 0 and row 2, the
        // middle of the third row.
        const Vec2 cell{index % columns - 1, index / columns};
        pin(button, *_resContainer,
            {1.2f * button->w() * cell.x, -30.f - (button->h() + innerVertical) * cell.y, -10.f});
        _uiScreen->setObjectInteraction(button, interactionPhase::all,
                                        handlerOf(this, &UIO_DisplaySettings::SetResolution),
                                        BRAXOAssets::sfx().sfx_uiSubtleClick, 1.1f, "", index);
        moveToMaskLayer(*button);
        flashChoice(*button, chosen);
        _resButtons.emplace_back(button);
    }
    // front() and back() below need at least one button.
    if (_resButtons.empty()) return;
    const float listHeight = _resButtons.front()->borderTop() - _resButtons.back()->borderBottom();
    // Negative by the part of the list that does not fit: ten rows 50 high with gaps of 10 are 590
    // tall, four rows take 240, and the limit is -350. Two rows are 110 tall and give 130, which
    // update() treats as no scrolling.
    _yStack = visibleRows * (_resButtons.front()->h() + innerVertical) - listHeight;
}

void UIO_DisplaySettings::createResolutionWindow(float top, float bottom) {
    QVBaseObject& area = pin(_uiScreen->createCustomObject("Resolution Collider"), *_frame);
    _uiScreen->setObjectInteraction(&area, interactionPhase::all,
                                    handlerOf(this, &UIO_DisplaySettings::ScrollResButtons),
                                    engine::Rect{-_frame->w2(), bottom, _frame->w(), top - bottom});

    // A framed well behind the list shows where it scrolls, however few sizes the display offers.
    auto& well = pin(_uiScreen->createCustomObject<UIO_SlicedPanel>("Resolution Well"), *_frame);
    well.initObject(names::sprite("gFrame"), " ", _frame->w() - 2.f * innerSide, top - bottom - innerVertical, blue,
                    0.f, 0.f, {});
    tint(well, deepBlue);
    well.object().setPosition({_frame->x(), 0.5f * (top + bottom), _frame->object().position().z - 6.f});

    for (const bool above : {true, false}) {
        // At -50 the masks lie in front of the rows at -10, but behind the footer buttons at -100
        // and the choice buttons at -70 or -100.
        QVBaseObject& mask = pin(&makeMask(*_uiScreen, nullptr, {_frame->w(), maskHeight}), *_frame, {0.f, 0.f, -50.f});
        // Each mask laps 5 units into the window: with top at 0 and a half height of 250, the
        // upper one has its centre at 245 and its lower edge at -5.
        mask.setY(above ? top + mask.h2() - 5.f : bottom - mask.h2() + 5.f);
        _uiScreen->setObjectInteraction(&mask, interactionPhase::all, QVUIScreenBase::doNothing);
    }
}

void UIO_DisplaySettings::Close(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    if (interaction.intVal == confirm) {
        GE_Settings::LightingQuality = _lightQualityLevel;
        GE_Settings::SaveData();
        if (engine::display::qualityLevel() != _lightQualityLevel) engine::display::setQualityLevel(_lightQualityLevel);
    }
    destruct();
    UI_MenuSystem::instance->showMaskLayer(false);
}

void UIO_DisplaySettings::SetFullscreen(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    _fullscreen = interaction.intVal == 1;
    showChoice(*_btnFullscreenOn, _fullscreen);
    showChoice(*_btnFullscreenOff, !_fullscreen);
}

void UIO_DisplaySettings::SetQuality(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    _lightQualityLevel = interaction.intVal;
    for (int level = 0; level < std::ssize(_btnQuality); ++level)
        showChoice(*_btnQuality[level], level == _lightQualityLevel);
    GE_Main::QualitySettingsChanged();
}

void UIO_DisplaySettings::SetResolution(const QVUIInteraction& interaction) {
    // Comes before the early return, so that a press on a button can also start a drag and its
    // release ends it.
    ScrollResButtons(interaction);
    if (!interaction.isUp() || interaction.intVal == _resolutionIndex) return;
    // At -1 no button is highlighted, so there is none to turn back to blue.
    if (_resolutionIndex >= 0) tintResolutionButton(_resolutionIndex, blue);
    _resolutionIndex = interaction.intVal;
    tintResolutionButton(_resolutionIndex, orange);
    _resolution = _validResolutions[_resolutionIndex];
}

// The index must be in the list, and the button must have a child of this name that carries a
// QVBaseObject.
void UIO_DisplaySettings::tintResolutionButton(int index, Color color) {
    tint(*_resButtons[index]->object().findChild("gameSprite_gRectangularBtnA")->get<QVBaseObject>(), color);
}

void UIO_DisplaySettings::handleMoved(Vec3 tVec, Vec3 /*tPosition*/) {
    _scroll.drag(tVec);
}

bool UIO_DisplaySettings::handleMouseWheel(float wDelta, Vec3 mousePosition) {
    const engine::Rect lowerHalf{-w2(), -h2(), w(), h2()};
    // A wDelta of -1 sets a speed of 32. update() slows it to 28.8 before the first move, and at
    // 0.9 a frame the list glides about 288 in all, unless a limit or a press stops it.
    if (lowerHalf.contains(Vec2(QVTools::getCentroidalScreenPosition(mousePosition))))
        _scroll.fling(wheelSpeed * wDelta);
    return false;
}

// The routine reads _resolution again after each yield, so this object must live until the wait is
// over.
engine::Routine UIO_DisplaySettings::ResetScreen() {
    engine::display::setResolution(_resolution, _fullscreen);
    while (engine::display::width() != _resolution.width && engine::display::height() != _resolution.height)
        co_yield engine::NextFrame{};

    QVDeviceData::init();
    UI_MenuSystem& menus = *UI_MenuSystem::instance;
    menus.ResetUICameras();
    menus.getCurrentScreen()->openScreen();
    menus.DestructBG(false);
}
