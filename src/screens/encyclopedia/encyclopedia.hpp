#pragma once
#include "data/code_names.hpp"
#include "framework/interaction.hpp"
#include "menu/lists/drag_scroll.hpp"
#include "screens/common/unit_display.hpp"

class GE_BaseEnemy;
class GE_BaseTower;
class UIO_EncyclopediaListItem;
class UIO_SlicedPanel;
class UI_Screen_BaseBRAXOMenuScreen;

struct PageList;
namespace engine {
class XmlFile;
}  // namespace engine

/// A tree of pages from content/Encyclopedia: topics on the right, the chosen entry on the left. Some lists are made
/// of the game's own heroes, towers and enemies, and their entries show the real units.
class Encyclopedia final : public QVBaseObject {
public:
    enum class ContentList {
        INVALID = -1,
        Heroes,
        Weapons,
        Armour,
        Towers,
        SteamcrustEnemies,
        HorrorEnemies,
        RobotEnemies
    };
    using Item = UIO_EncyclopediaListItem;

    static inline bool unlockEverything = false;
    static constexpr std::string_view unknownIcon = names::sprite("gHeroCellPortraitUnknown");

    // encyclopedia.cpp: the frames and the topic list
    void InitEncyclopedia(const UI_Screen_BaseBRAXOMenuScreen& parentScreen);
    void update() override;
    void handleMoved(Vec3 tVec, Vec3 tPosition);
    void handleMouseWheel(float wDelta, Vec3 mousePosition);
    Item& CreateEncyclopediaListItem(int i, std::string ID, std::string displayName, std::string_view icon, float inset,
                                     int intVal);
    void RemoveEntryList();
    void UpdateScrollLimits();
    void CreateListAnimation();
    void ListItemInteraction(const QVUIInteraction& interaction);
    void CloseEncyclopedia(const QVUIInteraction& interaction);

    // pages.cpp
    /// Shows the item's page, or with none the current menu again.
    void GetEncyclopediaItem(Item* selectedItem);
    void GetPreviousPath();
    void ListGoBack(const QVUIInteraction& interaction);
    void DisplayMenuList(const engine::XmlFile& page);
    void DisplayContentList(const PageList& list);
    void DisplayEncyclopediaInformation(const engine::XmlFile& page);
    void RemoveEntryContents();

    // unit_pages.cpp
    void ListHeroClasses();
    void ListTowers();
    void ListEnemies(ContentList type, const std::vector<std::string>& exceptions);
    static std::vector<std::string> GetHeroClasses();
    /// Whether `x` is listed before `y`.
    static bool CompareEnemy(const GE_BaseEnemy* x, const GE_BaseEnemy* y);
    void DisplayContentInformation(ContentList inType, const Item& inItem);
    void DisplayHeroClass(const Item& item);
    void DisplayTower(const Item& item);
    void DisplayEnemy(ContentList type, const Item& item);
    void NextTowerLevel(const QVUIInteraction& interaction);

    // unit_view.cpp
    void Create3DView(GE_BaseUnit* unit, std::string_view description, bool discovered, bool overrideScale,
                      bool displayStats);
    void UnitRotate(const QVUIInteraction& interaction);
    void ResetLastRotation() { lastRotation = unit_display::restingTurn; }
    QVBaseObject& createStatItemRow(const QVBaseObject& parentObj, float baseLY, std::string_view icon,
                                    std::string_view itemName, std::string_view itemVal, Color inColor);

private:
    static constexpr std::string_view rootPath = "/Encyclopedia";

    void createListFrame(const UI_Screen_BaseBRAXOMenuScreen& parentScreen);
    void createEntryFrame();
    void createListMasks();
    void stackItems();
    void choose(Item& item);
    void setEntryTitle(std::string_view title);
    void setListTitle();
    void showPage(const engine::XmlFile& page, const Item* selectedItem);
    GE_BaseTower& createTowerExhibit(const Item& item, int level);
    void createLevelArrow(int level, bool pointsRight);
    void createBaseTowerLabel(std::string_view baseTower);
    void addTentacles(GE_BaseEnemy& kraken);
    static void silhouette(GE_BaseUnit& unit);
    void placeExhibit(GE_BaseUnit& unit, bool fitToFrame);
    void createDescription(std::string_view description);
    void createStats(GE_BaseUnit& unit, bool discovered);

    std::string _currentItemPath;
    Ref<Item> _lastSelected;
    ContentList _currentContentList = ContentList::INVALID;
    Ref<UIO_SlicedPanel> _listFrame;
    Ref<UIO_SlicedPanel> _entryFrame;
    /// The parent of all that a page shows.
    Ref<QVBaseObject> _entryContent;
    Ref<QVBaseObject> _btnBack;

    std::vector<Ref<Item>> _itemList;
    Ref<Item> _topListItem;
    DragScroll _scroll;

    Ref<GE_BaseUnit> _inspectedUnit;
    bool _unitRotated = false;
    float lastRotation = unit_display::restingTurn;
};
