#pragma once
#include "engine/core/clock.hpp"
#include "menu/menu_screen.hpp"

/// The three saved games side by side. Choosing one is the moment at which it is loaded.
class UI_Screen_SaveSlot final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    static inline Ref<UI_Screen_SaveSlot> instance;

    void createScreenArrangement() override;
    void openScreen() override;
    void closeScreen() override;
    void goBackHandler() override;

    // For both, `intVal` is the slot.
    void proceed(const QVUIInteraction& interaction);
    void deleteSlotConfirm(const QVUIInteraction& interaction);
    void confirmDelete(int answer);
    /// A negative slot means `_pendingSlotForDelete`. The wiped slot stays active.
    void deleteSlot(int val);
    /// Forgets everything, settings and achievements too.
    void clearAll(const QVUIInteraction& interaction);
    QVSpriteString* createInfoRow(const QVBaseObject* parentObj, float baseLY, std::string_view icon,
                                  std::string_view itemVal, float inWidthOverride = 0.f);

    // Saving to the cloud and restoring from it (cloud_popup.cpp). No button leads here while there is no cloud.
    void OnBtnCloudPress(const QVUIInteraction& interaction);
    void OnBtnCloudClosePress(const QVUIInteraction& interaction);
    void CloudSave_1_OnBtnSave(const QVUIInteraction& interaction);
    void CloudLoad_1_OnBtnLoad(const QVUIInteraction& interaction);
    /// A save is known by the moment at which it was made.
    static std::string GenerateCloudId();
    /// The start of 2013 for what is no id.
    static engine::DateTime GetDateTimeFromId(std::string_view id);
    /// In the largest unit that the span has any of.
    static std::string FormatTimeSpan(std::chrono::milliseconds span);

    /// Also the slot in which a new game has just begun.
    int _pendingSlotForDelete = 0;

private:
    using CloudStep = void (UI_Screen_SaveSlot::*)();

    void wipeOutdatedSaves();
    UIO_SlicedPanel& createSlot(int slot);
    /// Returns the height of the line under its last row.
    float createSummary(const UIO_SlicedPanel& panel, int slot);
    /// Returns the height of the line above the button.
    float createSlotButton(UIO_SlicedPanel& panel, int slot, bool hasGame);
    void createProgressPictures(const UIO_SlicedPanel& panel, float top, float bottom);
    void rebuild();

    void createCloudButton(std::string_view label, float y, float flashDelay, Handler handler);
    void CreateSpinner();
    void askCloud(CloudStep onAnswer);
    void stopWaitingForCloud();
    void CloudSave_2_OnInitialDataLoaded();
    void CloudSave_3_OnClickConfirmSave();
    /// Every result of a cloud request is closed by this, which shows the slots as they now are.
    void CloudSave_3_OnClickOkSaveSuccess(int answer);
    void CloudLoad_2_OnInitialDataLoaded();
    void CloudLoad_2_OnClickOkNoRestore(int) {}
    void CloudLoad_3_OnClickConfirmLoad();
    void OnCloudDataLoaded();
    void reportCloudResult(std::string_view header, std::string_view message);

    Ref<UIO_SlicedPanel> _boxCloud;
    Ref<QVBaseObject> _spinner;
    /// Runs while an answer is awaited, and blocks the popup's buttons meanwhile.
    engine::RoutineHandle _cloudWatchdog;
    std::string id_cloud_save_new;
};
