#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include "engine/store/store.hpp"

#include "framework/screen_base.hpp"

class GE_BaseArmour;
class GE_BaseWeapon;
class GE_HeroDataFile;
class QVSpriteString;
class UIO_CurrencyClip;
class UIO_SlicedPanel;

/// The base of every screen of the game: the title bar and the popups that any of them can show.
class UI_Screen_BaseBRAXOMenuScreen : public QVUIScreenBase {
public:
    using HeroRecord = std::shared_ptr<GE_HeroDataFile>;
    using Answer = std::function<void(int)>;

    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    /// On the title and the level list, tells the player of trouble with the saved progress, one notice at a time.
    void update() override;

    // Title bar
    void createBaseElementsWithScreenTitle(std::string_view inScreenTitle, bool showMoneyObjects, bool showSkillPoints);
    virtual void goBack(const QVUIInteraction& interaction);
    void UpdateCurrency(int inCoins, int inGems);
    void setSkillPoints(int inSkillPoints);
    void showCurrency();
    void hideCurrency();
    void showSkillPoints();
    void hideSkillPoints();

    // The room for columns under the title bar
    float GetFullPanelHeight() const;
    float GetPanelHalfWidth() const;
    float GetPanelThirdWidth() const;

    /// A labelled button inside an object of class T, which takes its size.
    template <class T>
    T* createTypedLabeledRectangularBtn(std::string_view inLabel, Color inBaseColor, Color inLabelColor,
                                        bool inContractBtnFrameToLabelBounds, float btnScaleX, float btnScaleY) {
        T* holder = createCustomObject<T>("LabelButton" + std::string(inLabel));
        adoptButton(*holder,
                    *createLabeledRectangularBtn(inLabel, inBaseColor, inLabelColor, inContractBtnFrameToLabelBounds,
                                                 btnScaleX, btnScaleY, "", ""));
        return holder;
    }

    // Questions
    /// "Yes" answers with 1 and "no" with 0; either callback may be empty. Without `noText` there is one button.
    void createConfirmationPopup(std::string_view inHeader, std::string_view inMessage, std::string_view yesText,
                                 Answer inCallbackYes, std::string_view noText, Answer inCallbackNo, bool focusNo,
                                 bool uiMaskLayer);
    /// An `intVal` other than 0 and 1 closes the popup without an answer.
    void closeConfirmation(const QVUIInteraction& interaction);
    void createSingleButtonPopup(std::string_view inHeader, std::string_view inMessage, std::string_view buttonText,
                                 std::function<void()> buttonCallback);
    void closeSinglePopup(const QVUIInteraction& interaction);
    /// Which file, what was done and what it means, in a box of the questions' look with one button.
    void createSaveNoticePopup(const engine::Store::Notice& notice);

    // Revives and unlocks
    /// Brings dead heroes back for nothing when the player can neither pay nor field a squad.
    void CheckHeroFreeRevive();
    QVBaseObject* createFreeRevivePopup(HeroRecord inHeroData, bool isMaskLayer);
    QVBaseObject* createWeaponUnlockPopup(HeroRecord inHeroData, GE_BaseWeapon* inWeapon, bool isMaskLayer,
                                          Handler inCallbackYes, Handler inCallbackNo);
    QVBaseObject* createArmourUnlockPopup(HeroRecord inHeroData, GE_BaseArmour* inArmour, bool isMaskLayer,
                                          Handler inCallbackYes, Handler inCallbackNo);
    QVBaseObject* createSkillUnlockPopup(HeroRecord inHeroData, bool isMaskLayer, Handler inCallbackYes,
                                         Handler inCallbackNo);
    void closeFreeRevivePopup(const QVUIInteraction& interaction);
    void closeUnlockPopup(const QVUIInteraction& interaction);
    /// `stringVal` is the hero's name.
    virtual void reviveHero(const QVUIInteraction& interaction);

    // Options
    void optionsMenu(const QVUIInteraction& interaction);
    /// 1 opens the popup without its pop-up animation.
    void CreateOptionsPopup(int intVal);
    void CloseOptions(const QVUIInteraction& interaction);
    /// Closes the options popup, if it is open, and saves the settings. Call it before any rebuild that would drop it.
    void dismissOptions();
    void SetSoundEffects(const QVUIInteraction& interaction);
    void SetGibs(const QVUIInteraction& interaction);
    void ChangeMusicSlider(const QVUIInteraction& interaction);
    void OpenAchievements(const QVUIInteraction& interaction);
    void OpenLeaderboard(const QVUIInteraction& interaction);
    void setInputModeLeft(const QVUIInteraction& interaction);
    void setInputModeRTS(const QVUIInteraction& interaction);

    bool isOpenOptionsMenu = false;

    /// The part of the title bar, in world units, that the title, the purse and the skill points leave free once they
    /// have come to rest; none on a screen without a title.
    struct TitleBarRoom {
        float left, right, bottom;
        /// Where the middle of the screen is clear again below the bar, when a sign stands there under it.
        std::optional<float> middleBottom = std::nullopt;
    };
    virtual std::optional<TitleBarRoom> freeTitleBar() const;
    /// A panel of the screen's own that comes up over it with a header of its own, as the options do.
    virtual bool showsPanel() const { return isOpenOptionsMenu; }
    /// What a notice sliding in over the screen must not hide, in the same units as the title bar's room: in battle,
    /// the rings of the drops still on their way, each gone in a few seconds.
    virtual std::vector<engine::Bounds> keptInSight() const { return {}; }

protected:
    /// Takes the revive price of the hero so named and revives it; false when there is none or gems are short.
    static bool buyRevive(std::string_view heroName);

    Ref<QVBaseObject> baseElementContainer;
    Ref<QVSpriteString> _screenTitle;
    Ref<QVBaseObject> _btnBack;
    Ref<UIO_CurrencyClip> _currencyClip;
    Ref<QVBaseObject> _skillCircle;
    Ref<UIO_SlicedPanel> _confirmationBox;
    /// The open revive or unlock popup.
    Ref<QVBaseObject> _newUnlockBox;
    Ref<UIO_SlicedPanel> _optionsBox;

private:
    static constexpr int goreSteps = 4;

    static void adoptButton(QVBaseObject& holder, QVBaseObject& button);
    void createBackButtonAndTitle(std::string_view title);
    void createCurrencyDisplay();
    void createSkillPointDisplay();

    void createQuestionBox(std::string_view header, std::string_view message);
    QVBaseObject& createAnswerButton(std::string_view label, Color color, bool halfWidth, float heightScale);

    void reviveForFree();
    void showNextFreeRevive();
    template <class Cell>
    Cell& replaceUnlockBox(std::string_view name);
    QVBaseObject* presentUnlockBox(bool isMaskLayer);

    QVBaseObject& createOptionsHeading(std::string_view name, std::string_view title, const QVBaseObject& above,
                                       float gap);
    void createSoundButtons(const QVBaseObject& heading);
    QVBaseObject& createMusicSlider(const QVBaseObject& heading);
    void createGoreButtons(const QVBaseObject& heading);
    void createServiceButtons(const QVBaseObject& heading);
    void dragMusicSlider(float pointerX);

    Ref<QVSpriteString> _skillPoints;
    Ref<QVSpriteString> _skillTitle;
    Answer _confirmationCallbackNo;
    Answer _confirmationCallbackYes;
    std::function<void()> _confirmationCallbackSingle;
    /// Revived heroes whose popup is still to be shown.
    std::deque<HeroRecord> heroesToRevive;

    Ref<QVBaseObject> _btnSoundOn;
    Ref<QVBaseObject> _btnSoundOff;
    Ref<QVSpriteString> soundOnLabel;
    Ref<QVSpriteString> soundOffLabel;
    std::array<Ref<QVBaseObject>, goreSteps> _btnGibs;
    std::array<Ref<QVSpriteString>, goreSteps> gibsLabels;
    Ref<QVBaseObject> _btnMusicSlider;
    /// Half the knob's travel.
    float _musicSliderOffset = 0.f;
    bool _dragPending = false;
    Ref<QVBaseObject> _btnLeft;
    Ref<QVBaseObject> _btnRTS;
};
