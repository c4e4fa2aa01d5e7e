#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hud/radial/menu_fit.hpp"
#include "hud/screen/boss_banner.hpp"
#include "hud/screen/hq_corner.hpp"
#include "hud/screen/message_panel.hpp"
#include "hud/screen/status_bar.hpp"
#include "menu/menu_screen.hpp"

class GE_BaseActiveAbility;
class GE_BaseHero;
class GE_BaseTower;
class UIO_ActiveAbilityCard;
class UIO_BaseDeadCell;
class UIO_HeroCard;
class UIO_RadialMenuItem_Base;
class UIO_SelectionRing;
class UIO_TipBox;
class UIO_UnitDisplayPanel;
enum class towerArchType;

/// The screen of a mission, and the battle's only way to reach the player. Its operations are in hud/screen/, by topic.
class UI_Screen_Gameplay final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    static inline Ref<UI_Screen_Gameplay> instance;

    void init(QVCoreSystem* inParentSystem) override;
    void update() override;
    void openScreen() override;
    void closeScreen() override;
    void destructObjects() override;
    void createScreenArrangement() override;
    /// The back key: closes whatever is uppermost, or else pauses or resumes.
    void goBackHandler() override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    /// Between the hero column and the status bar with its start button.
    std::optional<TitleBarRoom> freeTitleBar() const override;
    /// The options, or the tip about a tower, whose title runs along its top.
    bool showsPanel() const override;
    std::vector<engine::Bounds> keptInSight() const override;
    void resetScreen();

    /// Pins a screen object over a point of the map. The last two flags make it shrink away while the point is,
    /// or is not, well inside the screen.
    void updateHUDItemLocationOnMapItem(Vec3 mapPosition, QVBaseObject* item, Vec3 offset, bool keepInframe,
                                        bool hideIfInCenter, bool hideIfOutOfCenter);
    /// The move along the ground that takes a label lying on the map out from under the HUD's buttons: sideways or
    /// up or down, whichever is shorter. Zero when nothing hides it.
    Vec3 moveClearOfControls(const engine::Bounds& label) const;
    /// In pixels from the bottom left: what the open tip about a new tower covers, if one is open.
    std::optional<engine::Bounds> tipOnTheScreen() const;
    /// In pixels from the bottom left: the status bar, the hero column and the corner with the HQ, where they are shown.
    std::vector<engine::Bounds> controlsOnTheScreen() const;
    void setHQInventoryDisplay() {}
    void showInvalidPosition(Vec3 /*position*/) {}

    // News from the battle
    void setCustomHUDMSG(std::string_view message, float seconds) { _messages.post(message, seconds); }
    bool hasCustomHUDMSG() const { return _messages.hasMessage(); }
    void clearMSGTimers() { _messages.clearTimers(); }
    /// Whether the message panel is shown at that point of the screen, in pixels from the bottom left.
    bool messageCovers(Vec3 screenPosition) const {
        const engine::Camera* camera = screenCamera();
        return camera && _messages.covers(*camera, Vec2(screenPosition));
    }
    void updateWaveNum(int current, int total) { _statusBar.showWave(current, total); }
    void activateHQHealthBar() { _hqCorner.reveal(); }
    void flashHQDamage() { _hqCorner.flashDamage(); }
    void setBossDefeated(std::string_view bossName);
    void showTechTip(int techLevel, bool newTower);
    void techUnlocked(std::string_view title, std::string_view bodyA, std::string_view bodyB, std::string_view icon);

    // The pace of the mission
    void beginMission(const QVUIInteraction& interaction);
    void hurryWave(const QVUIInteraction& interaction);
    void waveSkip(const QVUIInteraction& interaction);
    void EnableFF(bool on);
    void FastForward(const QVUIInteraction& interaction);
    void hqTap(const QVUIInteraction& interaction);
    void pauseGame(const QVUIInteraction& interaction);
    void resumeGame(const QVUIInteraction& interaction);
    void quit(const QVUIInteraction& interaction);

    // The selection and the radial tower menu
    void resetSelectionUI();
    void setTowerSelection(GE_BaseTower& tower);
    void buildTower(const QVUIInteraction& interaction);
    void upgradeTower(const QVUIInteraction& interaction);
    void towerSpecialize(const QVUIInteraction& interaction);
    void sellTower(const QVUIInteraction& interaction);
    void repairTower(const QVUIInteraction& interaction);
    void btnLocked(const QVUIInteraction& /*interaction*/) {}

    // Heroes
    void addHeroCard(GE_BaseHero* hero);
    void addHeroAbilityCards(GE_BaseHero* hero);
    void lockTheEmptySocket(UIO_HeroCard& heroCard);
    void selectHeroFromPortait(const QVUIInteraction& interaction);
    void setSelectedHeroUI(GE_BaseHero& hero);
    void prepAbility(const QVUIInteraction& interaction);
    void executeAbility(const QVUIInteraction& interaction);
    /// The index counts the heroes in the order in which they landed.
    void HeroAbilityHotkey(int heroIndex, bool abilityA);
    /// Stops game time until the panel is closed.
    void OpenHeroDiedPanel(HeroRecord record);
    void closeHeroDiedPopup(const QVUIInteraction& interaction);
    void reviveHero(const QVUIInteraction& interaction) override;

    // The end of the mission
    void setEndMatch(bool won, int rating);
    void createWinRatingPanel();
    static void PlayEndLevelMusic(int);
    void setCharactersGainXP(const QVUIInteraction& interaction);
    /// Also pays the squad its XP.
    void createCharacterXPPanel();
    void endScreenContinue(const QVUIInteraction& interaction);
    void restartGame(const QVUIInteraction& interaction);

    /// The tech level that the coming mission grants. The screen applies it once, when it opens.
    int newTechlevel = 0;

    /// What the open radial menu covers, in pixels from the bottom left.
    std::optional<engine::Rect> radialMenuArea() const;

private:
    /// The depth stack of the HUD's own objects starts here.
    static constexpr float hudDepth = -150.f;

    void createCoreUI();
    QVBaseObject& createPauseButton();
    void createUnitDisplayPanel();
    void applyNewTechLevel();
    /// In interface units.
    Vec2 screenPlaceOf(Vec3 mapPosition) const;
    /// In interface units: the status bar, the hero column and the corner with the HQ, where they are shown.
    std::vector<engine::Rect> controlAreas() const;
    /// In interface units: what a box in the battlefield covers on the screen.
    engine::Bounds shownArea(const engine::Bounds& box) const;
    /// In interface units: the HQ, the heroes, the towers and the labels of the squad landing, and apart the places
    /// where it lands.
    struct SquadAreas {
        std::vector<engine::Bounds> shown;
        std::vector<engine::Bounds> landing;
    };
    SquadAreas squadAreas() const;
    /// Where the open tip stands, clear of the squad where it can be; it stays `now` unless elsewhere hides less.
    Vec2 placeForTip(std::optional<Vec2> now) const;

    static void reportMissionEvent(std::string_view event, std::vector<std::string> details = {});

    void createPausePanel();
    void openWaitingPanels();
    QVBaseObject& createPauseAction(QVBaseObject& panel, std::string_view label, Color color, float side);
    void createOptionsButton(const QVBaseObject& panel);
    void removePausePanel();
    void showHeroColumn(bool shown);

    void followSelection();
    /// How far the radial menu around that point must move to lie whole on the screen and clear of the HUD.
    Vec2 shiftOntoScreen(Vec2 ringPlace) const;
    /// Where no panel could be stepped around by a shift within reach: onto the screen, then out of each panel.
    Vec2 pushOntoScreen(const std::vector<engine::Rect>& cards, const std::vector<engine::Rect>& panels) const;
    /// Moves the camera so that the radial menu, standing around its point, lies whole on the screen and clear of the
    /// HUD. Returns whether the camera gets it there, so that the menu need not step off its point.
    bool panForTheMenu(Vec2 ringPlace);
    void undoTheMenuPan();
    void markTheSelectedPoint(Vec2 menuShift);
    /// The last fit of the radial menu, with all that it was worked out from.
    struct MenuPlace {
        Vec2 ringPlace{0.f};
        std::array<float, 4> borders{};  ///< Left, bottom, right, top.
        MenuFit fit;
        Vec2 shift{0.f};
    };
    /// In interface units, what each card of the open radial menu will cover once the ring has grown around that point.
    std::vector<engine::Rect> radialCardAreas(Vec2 ringPlace) const;
    std::vector<engine::Rect> panelsBesideTheMenu() const;
    /// In interface units, the pads of the other build points near that point.
    std::vector<engine::Rect> neighbouringPads(Vec2 ringPlace) const;
    void liftAboveOverlays(SceneObject& ring);
    void growSelectionRing();
    void closeSelectionRing();
    void updateUnitDisplayPanel();
    void spawnRadialTowerSelectionFrame(GE_BaseTower& tower);
    void buildTowerInstallationUI(GE_BaseTower& tower);
    void buildTowerMaintenanceUI(GE_BaseTower& tower);
    void addBuildCard(GE_BaseTower& tower, towerArchType type, std::string_view icon);
    void addSpecialisationCards(GE_BaseTower& tower);
    template <class Card>
    Card& addCardToRadialSet(std::string_view icon, float angle, float distance);
    void reOrganizeRadialItems();
    void flipRadialItems();
    GE_BaseTower* selectedTower(std::string_view complaint) const;

    void addAbilityCard(GE_BaseHero& hero, std::shared_ptr<GE_BaseActiveAbility> ability);
    void updateHeroCardLooks();
    void tapPortrait(UIO_HeroCard& card);
    void countTapsForBigHead(UIO_HeroCard& card);
    void dragSelect(Vec3 screenPoint);

    bool endsOnAHighNote() const;
    Color uiColor() const;
    Color uiBgColor() const;
    void runEndSequence();
    void playClosingLine() const;
    UIO_SlicedPanel& createEndPanel(std::string_view title);
    QVBaseObject& createRewardFrame(UIO_SlicedPanel& panel);
    void recordEndlessScore(UIO_SlicedPanel& panel, const QVBaseObject& button);
    void createBulletin(UIO_SlicedPanel& panel, float top, float bottom);
    /// Returns the heroes who are still standing, and how far down their lines reach.
    std::pair<std::vector<HeroRecord>, float> showExperience(UIO_SlicedPanel& panel);
    void showSquadBelowLines(const UIO_SlicedPanel& panel, const std::vector<HeroRecord>& heroes, float top,
                             float bottom);

    MessagePanel _messages;
    StatusBar _statusBar;
    HQCorner _hqCorner;
    BossBanner _bossBanner;
    Ref<UIO_UnitDisplayPanel> _unitDisplayPanel;
    Ref<UIO_TipBox> _tipBox;
    /// A tip waiting for the finger that was down when it came to be lifted.
    struct PendingTip {
        std::string title, bodyA, bodyB, icon;
    };
    std::optional<PendingTip> _pendingTip;
    /// A fallen hero whose panel waits for the finger to lift, as a tip does; game time stops at once.
    HeroRecord _pendingDeadHero;
    /// The pause panel, put off in the same way; the game itself pauses at once.
    bool _pausePanelPending = false;
    std::vector<Ref<QVBaseObject>> _pauseStateItems;
    float menuUIScale = 0.f;
    bool holdingFF = false;

    /// The unit for which the selection's interface was built.
    Ref<QVBaseObject> _unitTargetForSelectionUI;
    Ref<UIO_SelectionRing> _selRing;
    /// Around the selected point while the menu has had to move away from it.
    Ref<QVBaseObject> _selectedPointMark;
    /// From the opening of the menu until the player drags the battle.
    bool _panForTheMenu = false;
    /// How far that has moved the camera's target, undone when the menu closes.
    Vec3 _menuPan{0.f};
    std::vector<QVUILayoutItem> _selectionItems;
    std::vector<Ref<UIO_RadialMenuItem_Base>> _towerCards;
    mutable std::optional<MenuPlace> _lastMenuPlace;

    std::vector<Ref<UIO_HeroCard>> _heroCards;
    /// The height that the hero cards take so far.
    float _cardYStack = 0.f;
    Ref<UIO_HeroCard> _portraitObjDown;
    Ref<UIO_HeroCard> _lastTappedItem;
    float _timeSinceLastPortraitTap = 0.f;
    Ref<UIO_HeroCard> _lastHeroCardSelected;
    int _consecSelectionTimes = 0;
    float _bigHeadTimer = 0.f;
    Ref<UIO_BaseDeadCell> _deadHeroFrame;

    bool _endSequenceMode = false;
    float _winSequenceTimer = 0.f;
    int _winRating = 0;
    bool _levelWon = false;
    Ref<UIO_SlicedPanel> _panelMissionComplete;
    Ref<UIO_SlicedPanel> _panelExpierenceGained;
    Ref<QVBaseObject> _endLevelContentHolder;
};
