#pragma once
#include <deque>

#include "data/game_const.hpp"
#include "menu/lists/drag_scroll.hpp"
#include "menu/menu_screen.hpp"

class GE_LevelInfo;
class UIO_ListItem;

/// The PLAY or REPLAY button of a level's row.
class UIO_LevelSelectBtn final : public QVBaseObject {
public:
    std::shared_ptr<GE_LevelInfo> levelInfo;
    /// 1 is Steamcrust, 2 the Nightmare.
    int worldType = 1;
};

/// The hub between missions: the list of levels, the campaign's progress, the company's bulletin board, and
/// announcements of what the team can now afford.
class UI_Screen_LevelSelect final : public UI_Screen_BaseBRAXOMenuScreen {
public:
    static inline Ref<UI_Screen_LevelSelect> instance;
    /// The row to scroll to, whichever tab or save slot it was chosen in.
    static inline int lastLevelSelected = -1;

    void init(QVCoreSystem* inParentSystem) override;
    void openScreen() override;
    void createScreenArrangement() override;
    void closeScreen() override;
    void goBackHandler() override;
    void update() override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    bool handleMouseWheel(float wDelta, Vec3 mousePosition) override;

    void CheckStarsAchievements();
    /// `intVal` is 0 for the campaign's tab and 1 for the endless one.
    void ToggleEndlessMode(const QVUIInteraction& interaction);
    void goTeamManagement(const QVUIInteraction& interaction);
    void replayIntro(const QVUIInteraction& interaction);
    void openEncyclopedia(const QVUIInteraction& interaction);

    // The list (level_list.cpp)
    void BuildLevelList(bool endless);
    UIO_ListItem* createLevelSelectButton(int levelNum, const std::shared_ptr<GE_LevelInfo>& levelInfo,
                                          bool alwaysUnlock, bool endless);
    void selectLevel(const QVUIInteraction& interaction);
    void listItemInteraction(const QVUIInteraction& interaction) { _scroll.track(interaction); }
    /// For the developer console: shows whatever button and title a row has hidden.
    void unlockLevels();

    // For the developer console (bulletin_board.cpp)
    void RandomBulletinMessage();
    void RandomBulletinNews();
    void RandomBulletinPropaganda();
    void RandomDeadHeroBuletin();

    // Announcements (announcements.cpp). Each thing is announced once, whatever the player answers.
    void CheckWeaponUnlocks();
    void CheckArmourUnlocks();
    void CheckSkillUnlocks();
    /// False when the item is no hero's concern.
    bool CreateWeaponUnlockPopup(const std::string& prefabName);
    bool CreateArmourUnlockPopup(const std::string& prefabName);
    bool CreateSkillUnlockPopup(ENUM_HeroClass inHeroClass);
    void GoToWeaponUnlock(const QVUIInteraction& interaction);
    void GoToArmourUnlock(const QVUIInteraction& interaction);
    void GoToSkillUnlock(const QVUIInteraction& interaction);
    void CloseWeaponUnlockPopup(const QVUIInteraction& interaction);
    void CloseArmourUnlockPopup(const QVUIInteraction& interaction);
    void CloseSkillUnlockPopup(const QVUIInteraction& interaction);

    bool useLevelLocks = true;

private:
    enum class LabelSide { left, right };

    QVBaseObject& createCornerButton(std::string_view sprite, std::string_view label, LabelSide labelSide, float edge,
                                     int row, Handler handler);
    void createLevelFrame(float tabHeight);
    UIO_SlicedPanel& createTab(std::string_view name, std::string_view title, int index);
    void colorTabs();
    void createProgressFrame();
    void createBulletinBoard(float bottom);
    void showExtraLine(std::string_view logLine, std::string_view text);

    bool isLocked(int levelNum, const GE_LevelInfo& level) const;
    void fillOpenRow(UIO_ListItem& row, int levelNum, const std::shared_ptr<GE_LevelInfo>& level, bool isNew);
    void fillLockedRow(const UIO_ListItem& row, const GE_LevelInfo& level);
    void addMapStrip(const UIO_ListItem& row, std::string_view level);
    void scrollToLatestLevel();
    void stackRows();

    std::optional<std::string> bestNewWeaponFor(ENUM_HeroClass heroClass);
    void announceNextInQueue();
    void declineAnnouncement();

    Ref<UIO_SlicedPanel> _levelFrame;
    Ref<UIO_SlicedPanel> _campaignProgressFrame;
    Ref<UIO_SlicedPanel> _tabCampaign;
    Ref<UIO_SlicedPanel> _tabEndless;
    int _totalStars = 0;
    /// The first row's `anchorY` is the scroll position.
    std::vector<Ref<UIO_ListItem>> _itemList;
    DragScroll _scroll;

    Ref<UIO_SlicedPanel> _bulletinFrame;
    Ref<QVSpriteString> _bulletinBody;
    Ref<QVSpriteString> _bulletinPropaganda;
    Ref<UIO_SlicedPanel> _bulletinDivider;
    int bulletinIncrement = 0;

    std::deque<std::string> _weaponUnlockRegister;
    std::deque<std::string> _armourUnlockRegister;
    std::deque<ENUM_HeroClass> _skillUnlockRegister;
    /// The weapon or armour that the open announcement is about.
    Ref<QVBaseObject> _announcedItem;
};
