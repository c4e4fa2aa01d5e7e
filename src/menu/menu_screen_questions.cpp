/*
 * Shows questions with one or two answers, and notices from the store about saved progress. These
 * popups share _confirmationBox, so a new one replaces the last. Callbacks are stored in members
 * when a popup is built; the close handlers copy the one they need, discard the box and then call
 * it. update collects the notices on whichever screen is running, but shows them one at a time, on
 * two screens only and while no other popup is open.
 */
#include <deque>

#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"
#include "menu/layout.hpp"
#include "menu/menu_screen.hpp"
#include "menu/menu_system.hpp"
#include "menu/transition.hpp"
#include "menu/widgets/panel.hpp"

using namespace layout;
using MenuScreen = UI_Screen_BaseBRAXOMenuScreen;

namespace {

// The camera stands on the negative side, so this puts a question in front of the options box at
// -550.
constexpr float questionDepth = -600.f;
constexpr int yes = 1;
constexpr int no = 0;

constexpr Vec2 noticeSize{640.f, 360.f};
constexpr float noticeMargin = 40.f;

/// Those taken from the store and not yet shown.
std::deque<engine::Store::Notice> _unshownNotices;
// The queue lives outside the screens and so outlasts them; this hook is what empties it on a
// reset.
const engine::ResetHook forgetNotices([] { _unshownNotices.clear(); });

}  // namespace

// The shared part of both question popups: title, divider and message. The caller adds the answers
// afterwards, since createAnswerButton needs _confirmationBox.
void MenuScreen::createQuestionBox(std::string_view header, std::string_view message) {
    discard(_confirmationBox);
    _confirmationBox = &createPopup(*this, "confirmationBox", {.title = header, .size = {450.f, 250.f}});
    UIO_SlicedPanel& box = *_confirmationBox;
    box.centerTextHorizontally();
    box.setZ(questionDepth);
    addDivider(*this, box, "Divider Bottom", box.w(), blue, {0.f, -box.h() / 6.f, -25.f});
    addText(*this, box, "message", message, paragraph(subHeading(blue), 0.9f * box.w()), {0.f, 14.f, -10.f});
}

QVBaseObject& MenuScreen::createAnswerButton(std::string_view label, Color color, bool halfWidth, float heightScale) {
    QVBaseObject* button =
        createFittedLabeledRectangularBtn(engine::toUpper(label), color, labelBlue, _confirmationBox, halfWidth,
                                          2.f * innerSide, heightScale, BRAXOAssets::font_heading);
    // Leaves 10 units between the lower edges of button and box. In a box 250 high, a button 50
    // high gets y = 25 - 125 + 10 = -90, so its lower edge is at -115 and that of the box at -125.
    return pin(button, *_confirmationBox, {0.f, button->h2() - _confirmationBox->h2() + 10.f, -50.f});
}

// An empty noText leaves a single, centred answer of full width, and inCallbackNo is then not
// called. focusNo only decides which answer is orange.
void MenuScreen::createConfirmationPopup(std::string_view inHeader, std::string_view inMessage,
                                         std::string_view yesText, Answer inCallbackYes, std::string_view noText,
                                         Answer inCallbackNo, bool focusNo, bool uiMaskLayer) {
    _confirmationCallbackYes = std::move(inCallbackYes);
    _confirmationCallbackNo = std::move(inCallbackNo);
    createQuestionBox(inHeader, inMessage);

    const bool hasTwoAnswers = !noText.empty();
    const auto addAnswer = [&](std::string_view label, int answer, bool focused, const SfxItem& sound) {
        QVBaseObject& button = createAnswerButton(label, focused ? orange : blue, hasTwoAnswers, 1.f);
        // Yes goes left and no goes right, each half an innerSide from the middle, so the gap
        // between them is one innerSide.
        if (hasTwoAnswers) button.setLx((innerSide / 2.f + button.w2()) * (answer == yes ? -1.f : 1.f));
        setObjectInteraction(&button, interactionPhase::all, handlerOf(this, &MenuScreen::closeConfirmation), sound,
                             1.1f, "", answer);
        UI_Transition_Item::TemplateButton(button.object(), true, answer == yes ? 0.3f : 0.4f);
    };
    addAnswer(yesText, yes, !focusNo, BRAXOAssets::sfx().sfx_uiPositive);
    if (hasTwoAnswers) addAnswer(noText, no, focusNo, BRAXOAssets::sfx().sfx_uiNegative);

    SceneObject& box = _confirmationBox->object();
    UI_Transition_Item::TemplatePanelPopup({&box});
    if (QVSpriteString* title = _confirmationBox->objTitle()) UI_Transition_Item::TemplateTextSlide(title->object());
    UI_Transition_Item::Trigger(&box);
    // Done after the answers are added, so that they move to the mask layer together with the box.
    if (uiMaskLayer) box.setLayerRecursively(engine::Layer::QVUIMask);
}

void MenuScreen::closeConfirmation(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.05f)) return;
    // An answer other than 1 or 0 selects an empty callback, and the box simply closes.
    const int answer = interaction.intVal;
    // Closed first and called through a copy, because the callback may ask the next question.
    const Answer callback = answer == yes ? _confirmationCallbackYes : answer == no ? _confirmationCallbackNo : nullptr;
    discard(_confirmationBox);
    // The callback receives the answer, so one function can serve both buttons.
    if (callback) callback(answer);
}

void MenuScreen::createSingleButtonPopup(std::string_view inHeader, std::string_view inMessage,
                                         std::string_view buttonText, std::function<void()> buttonCallback) {
    _confirmationCallbackSingle = std::move(buttonCallback);
    createQuestionBox(inHeader, inMessage);
    setObjectInteraction(&createAnswerButton(buttonText, orange, false, 1.1f), interactionPhase::all,
                         handlerOf(this, &MenuScreen::closeSinglePopup), BRAXOAssets::sfx().sfx_uiPositive);
}

void MenuScreen::closeSinglePopup(const QVUIInteraction& interaction) {
    if (!interaction.pressButton(1.02f)) return;
    // Copied for the same reason as in closeConfirmation: the callback may open another popup,
    // which assigns this member anew.
    const std::function<void()> callback = _confirmationCallbackSingle;
    discard(_confirmationBox);
    if (callback) callback();
}

void MenuScreen::update() {
    QVUIScreenBase::update();
    // Notices leave the store at once on any screen and wait in the queue until they can be shown.
    for (engine::Store::Notice& notice : engine::store().takeNotices()) _unshownNotices.push_back(std::move(notice));
    const bool showsNotices = name() == "UI SCREEN mainMenu" || name() == "UI SCREEN levelSelect";
    // An open notice occupies _confirmationBox itself, so the next one waits until the player has
    // closed it.
    if (_unshownNotices.empty() || !showsNotices || _confirmationBox || _newUnlockBox || _optionsBox) return;
    if (UI_MenuSystem::instance->modalPopup || UI_MenuSystem::instance->Loading()) return;
    // The popup is built from a reference to the front entry, so the entry may be removed only
    // afterwards.
    createSaveNoticePopup(_unshownNotices.front());
    _unshownNotices.pop_front();
}

void MenuScreen::createSaveNoticePopup(const engine::Store::Notice& notice) {
    // The OK button uses closeSinglePopup, which would otherwise run the callback left over from
    // an earlier popup.
    _confirmationCallbackSingle = nullptr;
    discard(_confirmationBox);
    _confirmationBox = &createPopup(*this, "saveNotice", {.title = "SAVED PROGRESS", .size = noticeSize});
    UIO_SlicedPanel& box = *_confirmationBox;
    box.centerTextHorizontally();
    box.setZ(questionDepth);
    const float width = box.w() - 2.f * noticeMargin;
    // The upper edge for the next text, starting just below the title bar. In a box 360 high, the
    // count starts from 180.
    float top = box.h2() - box.titleBarHeight() - innerVertical;
    for (const auto& [text, style] : {std::pair{notice.file, paragraph(body(orange), width)},
                                      {notice.done, paragraph(subHeading(blue), width)},
                                      {notice.meaning, paragraph(subHeading(white), width)}}) {
        QVSpriteString& shown = addText(*this, box, "notice", text, style, {0.f, 0.f, -10.f});
        // Moves the text so that its upper border meets top, wherever its own position lies within
        // it. With top at 120 and a text at 0 whose border is at 18, the new position is 102 and
        // the border lands on 120.
        shown.setLy(top - (shown.lBorderTop() - shown.ly()));
        // Read after the move, so a text that wraps onto more lines pushes the following ones
        // further down.
        top = shown.lBorderBottom() - 2.f * innerVertical;
    }
    setObjectInteraction(&createAnswerButton("OK", orange, false, 1.1f), interactionPhase::all,
                         handlerOf(this, &MenuScreen::closeSinglePopup), BRAXOAssets::sfx().sfx_uiPositive);
    SceneObject& shown = box.object();
    UI_Transition_Item::TemplatePanelPopup({&shown});
    if (QVSpriteString* title = box.objTitle()) UI_Transition_Item::TemplateTextSlide(title->object());
    UI_Transition_Item::Trigger(&shown);
}
