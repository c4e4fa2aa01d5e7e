/*
 * Runs the cloud popup as two chains of callbacks. Saving and restoring both begin in askCloud,
 * which fetches the cloud's values under a time limit; the second step then reads the stored stamp
 * and asks before anything is overwritten, and the third does the work. Failures and a finished
 * save end in reportCloudResult, whose OK shows the slots again, while a finished restore goes
 * there directly. The steps share _cloudWatchdog: while it runs, a request is pending and the
 * popup can be neither reopened nor closed.
 */
#include "data/calendar.hpp"
#include "data/code_names.hpp"
#include "data/settings.hpp"
#include "engine/core/log.hpp"
#include "framework/local_storage.hpp"
#include "framework/sound_manager.hpp"
#include "hud/overlay_effects.hpp"
#include "menu/menu_system.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/save_slots/save_slot.hpp"
#include "services/cloud.hpp"

using namespace layout;
using SaveSlot = UI_Screen_SaveSlot;

namespace {

constexpr float cloudPatienceSeconds = 10.f;
/// Long enough for the question that led to a result to have closed.
constexpr float resultDelay = 0.1f;

// Empty means that there is no save in the cloud: saving then needs no question, and restoring has
// nothing to offer. Both chains read it only after askCloud has loaded the cloud's values.
std::string storedStamp() {
    return KLD_Cloud::Get<std::string>("cloudTimeStamp", "");
}

// A count of 1 gives "1 day", 3 gives "3 days".
std::string counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

void SaveSlot::OnBtnCloudPress(const QVUIInteraction& interaction) {
    if (!interaction.isUp() || _cloudWatchdog.running()) return;
    discard(_boxCloud);
    _boxCloud = &createPopup(*this, "Cloud Save Popup", {.title = "CLOUD DATA", .size = {450.f, 250.f}});
    _boxCloud->centerTextHorizontally();
    _boxCloud->object().setPosition({0.f, 0.f, -400.f});

    createCloudButton("SAVE TO CLOUD", 0.f, 0.3f, handlerOf(this, &SaveSlot::CloudSave_1_OnBtnSave));
    createCloudButton("RESTORE FROM CLOUD", -80.f, 0.4f, handlerOf(this, &SaveSlot::CloudLoad_1_OnBtnLoad));
    QVBaseObject& close = addSprite(*this, *_boxCloud, names::sprite("gBtnClose"));
    close.object().setLocalPosition({_boxCloud->w2() - close.w2(), _boxCloud->h2() - close.h2(), -1.f});
    setObjectInteraction(&close, interactionPhase::all, handlerOf(this, &SaveSlot::OnBtnCloudClosePress),
                         sfx().sfx_uiNegative, 2.f, {}, 1);

    Transition::TemplatePanelPopup({&_boxCloud->object()});
    Transition::TemplateTextSlide(_boxCloud->objTitle()->object());
    Transition::Trigger(&_boxCloud->object());
}

void SaveSlot::createCloudButton(std::string_view label, float y, float flashDelay, Handler handler) {
    QVBaseObject* button = createFittedLabeledRectangularBtn(label, orange, labelBlue, _boxCloud, false, 30.f);
    button->object().setLocalPosition({0.f, y, -50.f});
    setObjectInteraction(button, interactionPhase::all, std::move(handler));
    Transition::TemplateButton(button->object(), true, flashDelay);
}

void SaveSlot::OnBtnCloudClosePress(const QVUIInteraction& interaction) {
    if (!interaction.isUp() || _cloudWatchdog.running()) return;
    UI_MenuSystem::instance->showMaskLayer(false);
    GE_Settings::SaveData();
    QVSoundManager::instance->ChangeMusicVolume();
    discard(_boxCloud);
}

void SaveSlot::CreateSpinner() {
    discard(_spinner);
    _spinner = createSpriteNamed(names::sprite("gSpinner"));
    _spinner->setZ(-480.f);
    _spinner->object().add<CmpUiFxSpin>();
}

// Starts the watchdog before the load, because the answer carries a copy of its handle and counts
// only while that handle still runs. An answer after 12 seconds finds it finished and is dropped,
// as the time-out has been reported at 10. The screen is held by a Ref that is tested first, since
// the answer may outlive it.
void SaveSlot::askCloud(CloudStep onAnswer) {
    if (_cloudWatchdog.running()) return;
    CreateSpinner();
    _cloudWatchdog = callAfter(cloudPatienceSeconds, [this] {
        stopWaitingForCloud();
        reportCloudResult("ERROR", "CONNECTION TIMED OUT");
    });
    KLD_Cloud::Load([screen = Ref(this), request = _cloudWatchdog, onAnswer] {
        // The player has been told of the time-out, or has left.
        if (!screen || !request.running()) return;
        // Comes before the next step, which may open a question or a spinner of its own and needs
        // the buttons free again.
        screen->stopWaitingForCloud();
        // It would look like an empty cloud, and a save would then overwrite it unasked.
        if (KLD_Cloud::lastLoadFailed()) return screen->reportCloudResult("ERROR", "COULD NOT READ THE CLOUD");
        ((*screen).*onAnswer)();
    });
}

// Stopping the watchdog does two things: it unblocks the popup and makes an answer still under way
// count for nothing. closeScreen relies on the latter.
void SaveSlot::stopWaitingForCloud() {
    _cloudWatchdog.stop();
    discard(_spinner);
}

void SaveSlot::CloudSave_1_OnBtnSave(const QVUIInteraction& interaction) {
    if (interaction.isUp()) askCloud(&SaveSlot::CloudSave_2_OnInitialDataLoaded);
}

void SaveSlot::CloudSave_2_OnInitialDataLoaded() {
    engine::log::info("!!! Cloud was loaded for Save");
    // The id is made before the question and kept in a member, so the save carries the moment of
    // the request, however long the player takes to confirm.
    id_cloud_save_new = GenerateCloudId();
    if (storedStamp().empty()) return CloudSave_3_OnClickConfirmSave();
    const std::string age = FormatTimeSpan(GetDateTimeFromId(id_cloud_save_new) - GetDateTimeFromId(storedStamp()));
    createConfirmationPopup(
        "OVERWRITE CLOUD SAVE?", fmt::format("This will overwrite a Cloud Save from {} ago.", age), "OK",
        [this](int) { CloudSave_3_OnClickConfirmSave(); }, "CANCEL", {}, true, false);
}

void SaveSlot::CloudSave_3_OnClickConfirmSave() {
    // This spinner has no watchdog behind it; it goes when the player presses OK on the result.
    CreateSpinner();
    if (!QVLocalStorage::SaveToCloud(id_cloud_save_new))
        return reportCloudResult("ERROR", "COULD NOT SAVE TO THE CLOUD");
    engine::log::info("%$^* SAVE SUCCESS");
    reportCloudResult("CLOUD SAVE", "SAVE SUCCESSFUL");
}

void SaveSlot::CloudLoad_1_OnBtnLoad(const QVUIInteraction& interaction) {
    if (interaction.isUp()) askCloud(&SaveSlot::CloudLoad_2_OnInitialDataLoaded);
}

void SaveSlot::CloudLoad_2_OnInitialDataLoaded() {
    engine::log::info("!!! Cloud was loaded for Load");
    const std::string stamp = storedStamp();
    engine::log::info("{}", stamp);
    if (stamp.empty())
        return createConfirmationPopup(
            "NO CLOUD SAVES", "You have no cloud saves to restore.", "OK",
            [this](int answer) { CloudLoad_2_OnClickOkNoRestore(answer); }, {}, {}, false, false);
    const std::string age = FormatTimeSpan(engine::clock::now() - GetDateTimeFromId(stamp));
    createConfirmationPopup(
        "WARNING!",
        fmt::format("You will overwrite your current game state with a cloud save from {} ago. Are you sure?", age),
        "REPLACE", [this](int) { CloudLoad_3_OnClickConfirmLoad(); }, "CANCEL", {}, true, false);
}

void SaveSlot::CloudLoad_3_OnClickConfirmLoad() {
    // The callback rebuilds the slots once the data is in place; a false result is reported
    // instead.
    if (!QVLocalStorage::LoadFromCloud([this] { OnCloudDataLoaded(); }))
        reportCloudResult("ERROR", "THE CLOUD SAVE IS DAMAGED");
}

void SaveSlot::OnCloudDataLoaded() {
    discard(_spinner);
    goTo("saveSlot");
}

void SaveSlot::CloudSave_3_OnClickOkSaveSuccess(int) {
    OnCloudDataLoaded();
}

// The delayed callback keeps both texts as views, not copies, so they must outlive the delay. The
// callers pass string literals, which do.
void SaveSlot::reportCloudResult(std::string_view header, std::string_view message) {
    callAfter(resultDelay, [this, header, message] {
        createConfirmationPopup(
            header, message, "OK", [this](int answer) { CloudSave_3_OnClickOkSaveSuccess(answer); }, {}, {}, false,
            false);
    });
}

// The parts are not padded: 7:04:09 on 5 March 2024 becomes "2024.3.5 7:4:9". GetDateTimeFromId
// reads this form back, with the dot as its date separator, so the two must change together.
std::string SaveSlot::GenerateCloudId() {
    const auto [year, month, day, hour, minute, second] = calendar::partsOf(engine::clock::now());
    return fmt::format("{}.{}.{} {}:{}:{}", year, month, day, hour, minute, second);
}

engine::DateTime SaveSlot::GetDateTimeFromId(std::string_view id) {
    return calendar::parseDateTime(id, '.').value_or(*calendar::momentOf({.year = 2013}));
}

// Rounds down to one unit: 200000 seconds give "2 days", 7300 give "2 hours", 150 give "2
// minutes". At -90000 the day test fails, and the remainder of 3600 gives "1 hour".
std::string SaveSlot::FormatTimeSpan(std::chrono::milliseconds span) {
    constexpr std::int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    if (seconds >= day) return counted(seconds / day, "day");
    // A save from the future has no days to its name, only what is left over.
    const std::int64_t rest = std::abs(seconds) % day;
    if (rest >= hour) return counted(rest / hour, "hour");
    if (rest >= minute) return counted(rest / minute, "minute");
    return fmt::format("{} seconds", rest);
}
