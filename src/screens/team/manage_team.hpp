#pragma once
#include "data/game_const.hpp"
#include "menu/lists/drag_scroll.hpp"
#include "menu/lists/list_item_host.hpp"
#include "menu/menu_screen.hpp"

class GE_BaseHero;
class GE_HeroSkill;
class QVSoundObj;
class UIO_HeroGridCell;
class UIO_SkillTreeNode;
class UIO_VerticalItemList;

/// Pressing one hires its hero.
class UIO_HeroRecruitBtn final : public QVBaseObject {
public:
    std::shared_ptr<GE_HeroDataFile> heroData;
};

/// The team between missions. It shows one of three views, each rebuilt in place: the grid of all heroes, one hero
/// with his loadout or a list to change it from, and one hero's skill tree. The context picks the first.
class UI_Screen_ManageTeam final : public UI_Screen_BaseBRAXOMenuScreen, public ListItemHost {
public:
    enum class ENUM_GridType { teamSelect, heroRecruit };
    enum class ENUM_CurrentScreen { heroSelect, inspectHero, skills };
    enum class ENUM_BackFunction { backToHeroSelector, backToHeroView, toMissionView, toLevelSelect };
    enum class ENUM_ItemListType { armourInventory, armourShop, weaponInventory, weaponShop, ability, locked };

    static constexpr std::string_view weaponNotice = "weaponNotification";
    static constexpr std::string_view armourNotice = "armourNotification";
    static constexpr std::string_view skillNotice = "skillNotification";
    static constexpr std::string_view editingSquad = "editingFromBriefingScreen";
    static constexpr std::string_view selectingSquad = "selectingFromBriefingScreen";

    static inline Ref<UI_Screen_ManageTeam> instance;
    /// The class whose hero a notice asks for.
    static inline ENUM_HeroClass _notificationClass = ENUM_HeroClass::engineer;

    void init(QVCoreSystem* parentSystem) override;
    void openScreen() override;
    void closeScreen() override;
    void createScreenArrangement() override;
    void goBackHandler() override;
    void update() override;
    bool handleMoved(Vec3 tVec, Vec3 tPosition) override;
    bool handleMouseWheel(float wDelta, Vec3 mousePosition) override;

    // For the developer console. They do nothing unless a hero is being looked at.
    void resetHero();
    void giveXP(int inNum, bool rebuildHeroView);
    void trainAllSkills();

    // The grid (hero_grid.cpp)
    void buildHeroSelectorGrid(ENUM_GridType gridType);
    void openHeroView(const QVUIInteraction& interaction);
    void SetHeroActive(int index, bool selected);
    void shuffleRecruits(const QVUIInteraction& interaction);
    void viewHeroRecruits(const QVUIInteraction& interaction);
    void hireHero(const QVUIInteraction& interaction);

    // One hero (hero_view.cpp)
    void buildHeroView();
    void openHeroSkillTree(const QVUIInteraction& interaction);
    void swapAbilityA(const QVUIInteraction& interaction) { swapAbility(interaction, 0); }
    void swapAbilityB(const QVUIInteraction& interaction) { swapAbility(interaction, 1); }
    void openWeaponShop(const QVUIInteraction& interaction);
    void openArmourShop(const QVUIInteraction& interaction);
    void nextHero(const QVUIInteraction& interaction);
    void prevHero(const QVUIInteraction& interaction);
    void heroDrag(const QVUIInteraction& interaction);
    QVBaseObject* createStatItemRow(QVBaseObject* parentObj, float baseLX, float baseLY, std::string_view icon,
                                    std::string_view itemName, std::string_view itemVal, Color color, float xInset,
                                    float customWidth) override;

    // The shop and the list of abilities (item_list.cpp)
    void buildItemList(ENUM_ItemListType inType);
    void openWeaponInventory(const QVUIInteraction& interaction);
    void openArmourInventory(const QVUIInteraction& interaction);
    UIO_ListItem* createListItem(ENUM_ItemListType inType, std::string_view inName, bool selected, bool exclusive);
    UIO_ListItem* createShopWeaponItem(int qualityTier, std::shared_ptr<GE_HeroWeapon> inWeapon);
    UIO_ListItem* createShopArmourItem(int qualityTier, std::shared_ptr<GE_HeroArmour> inArmour);
    UIO_ListItem* createLockedItem();
    void listItemInteraction(const QVUIInteraction& interaction);
    void closeListview(const QVUIInteraction& interaction);

    // What the rows ask for (outfitting.cpp)
    void previewWeapon(GE_BaseWeapon* inWeapon, UIO_ListItem* listItem) override;
    void restoreOriginalWeapon(UIO_ListItem* listItem, bool inForce) override;
    void purchaseWeapon(std::shared_ptr<GE_HeroWeapon> inWeaponData, GE_BaseWeapon* inWeapon) override;
    void selectWeapon(std::shared_ptr<GE_HeroWeapon> inWeaponData, GE_BaseWeapon* inWeapon) override;
    void purchaseArmour(std::shared_ptr<GE_HeroArmour> inArmourData, GE_BaseArmour* inArmour) override;
    void selectArmour(std::shared_ptr<GE_HeroArmour> inArmourData, GE_BaseArmour* inArmour) override;
    void swapSkill(std::string skillName, int inSlot) override;

    // The skill tree (skill_tree.cpp, skill_info.cpp)
    void buildSkillTree(std::string selectedSkill = {});
    /// Column and row count from 1 at the bottom left. None for no skill.
    UIO_SkillTreeNode* createSkillNode(std::shared_ptr<GE_HeroSkill> inSkill, int column, int row, bool showName,
                                       bool forceUnlock, bool forceActive, bool canInteract);
    void rebuildSkillNodeByName(std::string_view inName, bool alsoSelect);
    void selectSkillHandler(const QVUIInteraction& interaction);
    void selectSkill(UIO_SkillTreeNode* inNode);
    void trainSkill(const QVUIInteraction& interaction);
    void RespecSkills(const QVUIInteraction& interaction);
    void ConfirmResetSkills(int confirmed);

    /// How far the open list may scroll.
    const DragScroll& listScroll() const { return _scroll; }

    ENUM_BackFunction backFunction = ENUM_BackFunction::toLevelSelect;
    ENUM_CurrentScreen currentScreen = ENUM_CurrentScreen::heroSelect;

private:
    /// Half the interface's height, in its units.
    static constexpr float screenHalfHeight = 384.f;

    struct LoadoutSlot;

    void buildFirstView();
    bool inspect(HeroRecord hero);
    void clearSubSectionItems();
    void clearHeroGrid();
    void clearListView();
    void TriggerUiAnimations();

    void createGridCell(ENUM_GridType gridType, int column, int row);
    void chooseForSquad(const GE_HeroDataFile& hero);

    void createHeroModel(const QVBaseObject& heroFrame);
    void createHeroFigures(const QVBaseObject& heroFrame);
    void createSkillsButton(const QVBaseObject& heroFrame);
    void createLoadout();
    QVBaseObject& createLoadoutSlot(const LoadoutSlot& slot, float top);
    QVBaseObject& createHeroStats(QVBaseObject& heroFrame);
    void createHeroArrows(const QVBaseObject& heroFrame, float bottom);
    void swapAbility(const QVUIInteraction& interaction, int slot);
    void stepToLivingHero(HeroRecord (*neighbourOf)(const HeroRecord&));

    void createListFrame(std::string_view name, std::string_view title);
    void createShopRows(ENUM_ItemListType type);
    void createAbilityRows();
    void payFor(int coins, int gems);
    void saveAndShowHero();

    void createRespecButton();
    void createBranches();
    void createSkillInfo(const UIO_SkillTreeNode& node);
    void createTrainButton(const UIO_SkillTreeNode& node);

    std::string _customInput;
    bool returnToMissionBriefingOnRecruitment = false;
    HeroRecord _inspectedHeroData;
    /// The large panels of the present view.
    std::vector<Ref<QVBaseObject>> _inspectedHeroItems;

    Ref<UIO_SlicedPanel> _titleBar;
    std::vector<Ref<UIO_HeroGridCell>> _gridCells;

    Ref<GE_BaseHero> _inspectedHero;
    /// What the model really carries, while it may be trying another weapon.
    Ref<GE_BaseWeapon> _inspectedHeroCurrentWeapon;
    QVSoundObj* _inspectedVoice = nullptr;
    Ref<UIO_SlicedPanel> _loadoutFrame;
    bool _heroDrag = false;

    Ref<UIO_VerticalItemList> _itemList;
    /// Its `anchorY` is the list's scroll position.
    Ref<UIO_ListItem> _topListItem;
    /// The list's heading, close button and masks, and the weapons and armour that its rows describe.
    std::vector<Ref<QVBaseObject>> _listParts;
    DragScroll _scroll;
    float _tabYStack = 0.f;
    Ref<UIO_ListItem> _weaponPreviewListItemSource;
    int _pendingAbilitySlot = 0;

    Ref<UIO_SlicedPanel> _skillsFrame;
    Ref<UIO_SlicedPanel> _infoFrame;
    std::vector<Ref<UIO_SkillTreeNode>> _skillNodes;
    std::vector<Ref<QVBaseObject>> _skillInfoFrameItems;
    /// The node made last: training it opens the one above.
    std::string _lastSkillName;
    int _lastSkillColumn = -1;
    int _resetSkillCost = 0;
};
