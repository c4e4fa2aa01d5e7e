/*
 * Fills the place of the loadout frame with a scrolling list of abilities, weapons or armour.
 * buildItemList hides the frame but goes on using it for the list's position and width, puts a
 * close button, a tab and two masks around it, and then has the rows made. A row passes through
 * createListItem, which gives it its look and its place in the scroll range, then receives its
 * data, and is completed by finishRow. What belongs to a list is kept in _listParts or _itemList,
 * so that clearListView can remove it in one go.
 */
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "heroes/active_ability.hpp"
#include "heroes/hero.hpp"
#include "menu/lists/vertical_item_list.hpp"
#include "screens/common/arrangement.hpp"
#include "screens/team/manage_team.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;
using ManageTeam = UI_Screen_ManageTeam;
using RowType = UIO_ListItem::ITEM_TYPE;

namespace {

constexpr float listDepth = -500.f;
constexpr float closeButtonDepth = -550.f;
constexpr float maskDepth = -575.f;
constexpr float maskHeight = 500.f;

// The last step for a row. Callers fill in its data first, so that initItem finds the row
// complete.
UIO_ListItem* finishRow(UIO_ListItem* row, RowType type) {
    row->setItemType(type);
    row->initItem();
    moveToMaskLayer(*row);
    // The list brings its rows in one after another.
    row->object().setActive(false);
    return row;
}

void createRowOutline(QVUIScreenBase& screen, UIO_ListItem& row) {
    // The header must already be set and placed, because the sides hang from its lower edge.
    const UIO_SlicedPanel& header = *row.headerObj;
    const auto createSide = [&](float direction) {
        QVBaseObject* edge = screen.createSpriteIn(&row, names::sprite("gShopItemSide"));
        moveToLocal(*edge, direction * (header.w2() - edge->w2()), header.lBorderBottom() - edge->h2());
        return edge;
    };
    row.sideAObj = createSide(-1.f);
    row.sideBObj = createSide(1.f);
    row.BottomObj = screen.createSpriteIn(&row, names::sprite("gShopItemBottom"));
    moveToLocal(*row.BottomObj, 0.f, row.sideAObj->lBorderBottom());
    // Stretched sideways to the row's width: a sprite 20 wide under a row of 600 is scaled by 30.
    row.BottomObj->object().setLocalScale({row.w() / row.BottomObj->w(), 1.f, 1.f});
}

}  // namespace

void ManageTeam::buildItemList(ENUM_ItemListType inType) {
    // Has to come before the frame is hidden below, because clearListView shows the loadout frame
    // again.
    clearListView();
    ResetZStack(listDepth);
    // Without the hero view there is no loadout frame to take the place and width from, so no list
    // is opened.
    if (!_loadoutFrame) return;
    Transition::Destroy(&_loadoutFrame->object());
    _loadoutFrame->object().setActive(false);
    _itemList->centroidX = _loadoutFrame->lx();
    _itemList->itemWidth = _loadoutFrame->w();

    if (inType == ENUM_ItemListType::ability) {
        createListFrame("abilities tab", "ACTIVE ABILITIES");
        createAbilityRows();
    } else {
        createListFrame("shopTab", "SHOP");
        createShopRows(inType);
    }
}

void ManageTeam::createListFrame(std::string_view name, std::string_view title) {
    QVBaseObject& close = *createSpriteNamed(names::sprite("gBtnListClose"));
    close.object().setPosition(
        {_loadoutFrame->borderLeft() + close.w2(), _btnBack->borderBottom() - close.h2() - 15.f, closeButtonDepth});
    setObjectInteraction(&close, interactionPhase::all, handlerOf(this, &ManageTeam::closeListview),
                         sfx().sfx_uiSubtleClick, 1.5f);

    // Tab and close button share the loadout frame's width, with the button at the left edge.
    auto& tab =
        makePanel(*this, nullptr, name,
                  {names::sprite("gFrameFilled"), title, {_loadoutFrame->w() - close.w(), 60.f}, teal, {0.f, -27.5f}});
    tab.object().setPosition({close.borderRight() + tab.w2(), close.y(), listDepth});
    // The height at which createListItem places new rows.
    _tabYStack = tab.lBorderBottom();

    // Two bands 500 high cover rows that scroll out of the list. The upper one ends just under the
    // close button and the lower one begins a margin above the screen's bottom; adding or
    // subtracting half the height turns those edges into centres.
    const auto createMask = [&](float y) {
        QVBaseObject& mask = makeMask(*this, nullptr, {_loadoutFrame->w() + side, maskHeight});
        mask.object().setPosition({_loadoutFrame->x(), y, maskDepth});
        return &mask;
    };
    _listParts = {&close, &tab, createMask(close.borderBottom() - vertical + 4.f + maskHeight * 0.5f),
                  createMask(bottomBorder() + vertical - maskHeight * 0.5f)};
}

void ManageTeam::createShopRows(ENUM_ItemListType type) {
    const ENUM_HeroClass heroClass = _inspectedHeroData->heroClass;
    // Tiers count from 1, so a class with four weapons gives tiers 1 to 4. The class lookup is
    // dereferenced within the loop, so a hero class with an empty list never gets there.
    if (type == ENUM_ItemListType::weaponShop)
        for (int tier = 1; tier <= std::ssize(GE_GameData::GetWeaponList(heroClass)); ++tier)
            createShopWeaponItem(tier, GE_GameData::createHeroWeapon(tier, *weaponClassOf(heroClass)));
    if (type == ENUM_ItemListType::armourShop)
        for (int tier = 1; tier <= std::ssize(GE_GameData::GetArmourList(heroClass)); ++tier)
            createShopArmourItem(tier, GE_GameData::createHeroArmour(tier, *armourClassOf(heroClass)));
}

void ManageTeam::createAbilityRows() {
    const GE_HeroDataFile& hero = *_inspectedHeroData;
    for (const AbilityKind& kind : GE_GameData::getAbilitiesListByClass(hero.heroClass)) {
        // The result is used unchecked, so each key in the class's list must lead to an ability.
        const auto ability = GE_GameData::getActiveAbilityByName(kind.key, true);
        // Being in either slot counts, whichever of the two is about to be changed.
        const bool equipped = kind.key == hero.equippedAbilityID_A || kind.key == hero.equippedAbilityID_B;
        ResetZStack(listDepth);
        UIO_ListItem* row = createListItem(ENUM_ItemListType::ability, ability->getDisplayName(), equipped, false);
        row->abilityData = ability;
        row->abilitySlot = _pendingAbilitySlot;
        row->heroData = _inspectedHeroData;
        row->equippedAlready = equipped;
        finishRow(row, RowType::ability);
    }
}

UIO_ListItem* ManageTeam::createShopWeaponItem(int qualityTier, std::shared_ptr<GE_HeroWeapon> inWeapon) {
    // A weapon the player already owns takes the place of the newly made one, so the row works
    // with the inventory's own entry.
    if (auto owned = GE_GameData::getWeaponFromInventory(inWeapon)) inWeapon = std::move(owned);
    auto* weapon =
        createTypedObjectFromPrefab<GE_BaseWeapon>(BRAXOAssets::instance->getHeroWeaponByName(inWeapon->prefabName));
    if (!weapon) return nullptr;
    // The weapon object is there for its data and stays hidden. Listing it here lets it go
    // together with the list.
    _listParts.emplace_back(weapon);
    weapon->object().setActive(false);
    weapon->setTier(qualityTier);

    engine::log::info("{}", _inspectedHeroData->getWeaponPrefabName());
    engine::log::info("inWeapon.weaponName: {}", weapon->weaponName);
    // Compared before inWeapon is moved into the row, after which it must not be read.
    const bool equipped = _inspectedHeroData->getWeaponPrefabName() == inWeapon->prefabName;
    ResetZStack(listDepth);
    UIO_ListItem* row =
        createListItem(ENUM_ItemListType::weaponShop, weapon->weaponName, equipped, weapon->exclusiveWeapon);
    row->setWeaponData(_inspectedHeroData, _inspectedHero, weapon, std::move(inWeapon));
    row->equippedAlready = equipped;
    return finishRow(row, RowType::weaponShop);
}

UIO_ListItem* ManageTeam::createShopArmourItem(int qualityTier, std::shared_ptr<GE_HeroArmour> inArmour) {
    if (auto owned = GE_GameData::getArmourFromInventory(inArmour)) inArmour = std::move(owned);
    auto* armour =
        createTypedObjectFromPrefab<GE_BaseArmour>(BRAXOAssets::instance->getHeroArmourByName(inArmour->prefabName));
    // An armour whose prefab cannot be made gets no row, and the others are unaffected.
    if (!armour) return nullptr;
    _listParts.emplace_back(armour);
    armour->object().setActive(false);
    armour->qualityTier = qualityTier;

    engine::log::info("inArmour: {}", armour->armourName);
    const bool equipped = _inspectedHeroData->getArmourPrefabName() == inArmour->prefabName;
    ResetZStack(listDepth);
    UIO_ListItem* row =
        createListItem(ENUM_ItemListType::armourShop, armour->armourName, equipped, armour->exclusiveArmour);
    row->setArmourData(_inspectedHeroData, _inspectedHero, armour, std::move(inArmour));
    row->equippedAlready = equipped;
    return finishRow(row, RowType::armourShop);
}

UIO_ListItem* ManageTeam::createLockedItem() {
    return finishRow(createListItem(ENUM_ItemListType::locked, {}, false, false), RowType::locked);
}

UIO_ListItem* ManageTeam::createListItem(ENUM_ItemListType inType, std::string_view inName, bool selected,
                                         bool exclusive) {
    const float depthOnEntry = zStack();
    auto* row = createCustomObject<UIO_ListItem>(fmt::format("listItem_{}", engine::enumName(inType)));
    row->object().setLocalPosition({_loadoutFrame->lx(), _tabYStack, row->lz() - 10.f});
    row->requireBGItemArrange = true;
    // Exclusive wins for the title and equipped wins for the outline, so an equipped exclusive
    // item has a yellow title and an orange outline and shows both facts.
    const Color titleColor = exclusive ? engine::colors::yellow : selected ? blue : teal;
    row->headerObj = &makeStrip(*this, row, "listItemHeader", inName, _loadoutFrame->w(), titleColor);
    moveToLocal(*row->headerObj, 0.f, 0.f);
    createRowOutline(*this, *row);
    row->setColor(selected ? orange : exclusive ? engine::colors::yellow : teal);

    // The first row after clearListView fixes where the list rests. Both scroll limits start
    // there, so a short list cannot be scrolled.
    if (!_topListItem) {
        _topListItem = row;
        row->anchorY = _scroll.minY = _scroll.maxY = row->ly() - 10.f;
    }
    _itemList->addItem(row);
    // Rows that overflow the panel let the list scroll until the last of them is in view.
    const float rowsHeight = row->listItemH() * static_cast<float>(_itemList->numItems());
    // With eight rows of 100, a panel 700 high and a half screen of 500, 800 exceeds 680 and the
    // list may scroll by 300. update() refines this once rows open.
    if (rowsHeight > _loadoutFrame->h() - 20.f) _scroll.maxY = _scroll.minY + rowsHeight - screenHalfHeight;
    setObjectInteraction(row, interactionPhase::all, handlerOf(this, &ManageTeam::listItemInteraction));
    ResetZStack(depthOnEntry);
    row->arrangeBGItems();
    return row;
}

void ManageTeam::listItemInteraction(const QVUIInteraction& interaction) {
    // Sees every phase, since the check for a drag below depends on what was tracked since the
    // press.
    _scroll.track(interaction);
    auto* row = dynamic_cast<UIO_ListItem*>(interaction.parentObj.get());
    if (!row || !interaction.isUp() || _scroll.wasDragged()) return;
    // Read before collapseList touches the rows, so a tap on an open row closes it, and a tap on a
    // closed one opens it after the others were collapsed.
    const bool wasExpanded = row->isExpanded;
    _itemList->collapseList();
    row->isExpanded = !wasExpanded;
}

void ManageTeam::closeListview(const QVUIInteraction& interaction) {
    if (!interaction.isUp()) return;
    // Called while the rows and their weapon objects still exist; clearListView then discards them
    // and brings the loadout frame back.
    restoreOriginalWeapon(nullptr, true);
    clearListView();
}

void ManageTeam::openWeaponInventory(const QVUIInteraction& interaction) {
    if (interaction.isUp()) buildItemList(ENUM_ItemListType::weaponInventory);
}

void ManageTeam::openArmourInventory(const QVUIInteraction& interaction) {
    if (interaction.isUp()) buildItemList(ENUM_ItemListType::armourInventory);
}
