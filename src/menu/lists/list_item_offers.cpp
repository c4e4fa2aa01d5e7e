// What a row offers: an ability to slot, or an item to buy or equip, with the button that does it.
#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/log.hpp"
#include "framework/atlas_loader.hpp"
#include "framework/tools.hpp"
#include "heroes/active_ability.hpp"
#include "menu/layout.hpp"
#include "menu/lists/list_item.hpp"
#include "menu/widgets/currency_clip.hpp"
#include "menu/widgets/panel.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

using namespace layout;

// What differs between a weapon and an armour when they are offered. `buildOffer` does the rest
// for both, and binds whichever of the two handlers applies to this row.
struct UIO_ListItem::Offer {
    int coins;
    int gems;
    bool exclusive;
    std::string_view exclusiveText;
    bool inInventory;
    void (UIO_ListItem::*select)(const QVUIInteraction&);
    void (UIO_ListItem::*purchase)(const QVUIInteraction&);
};

namespace {

// The frame for buttons marked as equipped, locked or out of reach.
constexpr std::string_view inertButton = names::sprite("gRectangularBtnB");
// Smaller z is nearer to the viewer, so this brings a button in front of what it is placed
// against.
constexpr float buttonLift = -25.f;
/// Behind the rows of statistics.
constexpr float glassDepth = 30.f;

// A sprite that the atlas lacks is replaced by `fallback`, so a missing icon still leaves
// something to place the other parts against.
std::string spriteOr(std::string sprite, std::string_view fallback) {
    return QVAtlasLoader::checkSpriteExists(sprite) ? sprite : std::string(fallback);
}

}  // namespace

void UIO_ListItem::initItem() {
    if (requireBGItemArrange)
        _glass = &addSprite(*_uiScreen, *this, names::sprite("gShopItemGlass"), {0.f, 0.f, glassDepth});
    // Comes before the details, which are placed from the icon that the offers make.
    buildForKind();
    if (weapon) showWeaponDetails();
    if (armour) showArmourDetails();
    // The row starts closed. The container is switched off once its content is complete, and the
    // layer is set last so that it reaches all the children made above.
    _expandedContentContainer->object().setActive(false);
    object().setLayerRecursively(engine::Layer::QVUIMask);
}

// A kind whose data is set returns from its case; one with data missing breaks out to the shared
// error at the end. The two inventory kinds have no case and are logged as invalid. An error does
// not stop `initItem`, which still shows the details of a weapon or armour that is set.
void UIO_ListItem::buildForKind() {
    switch (_itemType) {
    case ITEM_TYPE::ability:
        if (abilityData) return buildAbilityRow();
        break;
    case ITEM_TYPE::weaponShop:
        if (wpnData && weapon) return buildWeaponOffer();
        break;
    case ITEM_TYPE::armourShop:
        if (armourData && armour) return buildArmourOffer();
        break;
    case ITEM_TYPE::locked: addSprite(*_uiScreen, *this, names::sprite("gIconLevelLock")); return;
    default: return engine::log::error("invalid item type");
    }
    engine::log::error("failed to make list item, data is null");
}

void UIO_ListItem::buildAbilityRow() {
    _unexpandedHeight = 110.f;
    // Stays 0 for a locked ability, which has no description to open for.
    _expandedHeightAdditional = 0.f;
    // An ability counts as unlocked as soon as the hero has a rank recorded under its name.
    const bool unlocked = heroData->skillRanks.contains(abilityData->skillName);

    _itemIcon = _uiScreen->createSpriteIn(
        headerObj, unlocked ? spriteOr(abilityData->getSkillIcon(), names::sprite("gSkillIconNotFound"))
                            : names::sprite("gIconLevelLock"));
    _itemIcon->setX(headerObj->borderLeft() + _itemIcon->w2() + 20.f);
    _itemIcon->setLy(-52.f);
    buildAbilityButton(unlocked);
    if (!unlocked) return;

    QVSpriteString& description = *_uiScreen->createTextIn(_expandedContentContainer, "wpnDescription",
                                                           QVTools::ToSentenceCase(abilityData->getSkillDescription()),
                                                           wrapped(subHeading(), w() - 20.f));
    description.setX(borderLeft() + 10.f);
    description.setY(_itemIcon->y() - _itemIcon->h() - 10.f);
    // Follows the wrapped text: a description 60 high opens the row by 92.
    _expandedHeightAdditional = description.fieldHeight() + 32.f;
}

// Three states share one place: "SELECT", "EQUIPPED" and "LOCKED". The last two swap the colours
// and get no handler, so pressing them does nothing. The button is pinned to the header and not to
// the opening content, so it can be used while the row is closed.
void UIO_ListItem::buildAbilityButton(bool unlocked) {
    const bool selectable = unlocked && !equippedAlready;
    QVBaseObject* button = selectable
                               ? _uiScreen->createLabeledRectangularBtn("SELECT", blue, labelBlue, false, 0.9f, 0.8f)
                               : _uiScreen->createLabeledRectangularBtn(unlocked ? "EQUIPPED" : "LOCKED", labelBlue,
                                                                        blue, false, 0.9f, 0.8f, {}, inertButton);
    pin(button, *headerObj, {w2() - button->w2() - 10.f, _itemIcon->ly(), buttonLift});
    if (selectable)
        _uiScreen->setObjectInteraction(button, interactionPhase::all, handlerOf(this, &UIO_ListItem::selectSkill),
                                        BRAXOAssets::sfx().sfx_uiPositive, 1.5f, abilityData->skillName);
}

void UIO_ListItem::buildWeaponOffer() {
    // The icon must exist first, because the offer's button takes its y from it.
    initWeaponBits();
    const bool announced = buildOffer({.coins = weapon->calculateCoinCost(),
                                       .gems = weapon->calculateGemCost(),
                                       .exclusive = weapon->exclusiveWeapon,
                                       .exclusiveText = "EXCLUSIVE WEAPON",
                                       .inInventory = GE_GameData::getWeaponFromInventory(wpnData) != nullptr,
                                       .select = &UIO_ListItem::selectWeapon,
                                       .purchase = &UIO_ListItem::purchaseWeapon});
    // A weapon that is neither owned, equipped nor affordable is not marked by this row.
    if (announced) GE_GameData::setWeaponNotified(weapon->weaponName, true);
}

void UIO_ListItem::buildArmourOffer() {
    initArmourBits();
    const bool announced = buildOffer({.coins = armour->calculateCoinCost(),
                                       .gems = armour->calculateGemCost(),
                                       .exclusive = armour->exclusiveArmour,
                                       .exclusiveText = "EXCLUSIVE ARMOUR",
                                       .inInventory = GE_GameData::getArmourFromInventory(armourData) != nullptr,
                                       .select = &UIO_ListItem::selectArmour,
                                       .purchase = &UIO_ListItem::purchaseArmour});
    if (announced) GE_GameData::setArmourNotified(armour->armourName, true);
}

bool UIO_ListItem::buildOffer(const Offer& offer) {
    const int purseCoins = GE_GameData::getNumHeroCoins();
    const int purseGems = GE_GameData::getNumGems();
    // Both currencies must cover the full price, even for a gift. Take an ordinary item at 500
    // coins that the hero lacks, with 300 in the purse: this is false, `insufficientCoins` is
    // true, the label is "PURCHASE", the button gets no handler and the item is not announced.
    const bool withinPurse = purseCoins >= offer.coins && purseGems >= offer.gems;
    // An exclusive item is "bought" for nothing each time it is selected.
    const bool isGift = offer.exclusive && !equippedAlready;
    // Equipped items and gifts are kept out, so at most one of `owned`, `isGift` and
    // `equippedAlready` holds. The label and the handler below rely on that.
    const bool owned = offer.inInventory && !equippedAlready && !isGift;
    const int coins = isGift ? 0 : offer.coins;
    const int gems = isGift ? 0 : offer.gems;
    insufficientCoins = purseCoins < coins;
    insufficientGems = purseGems < gems;

    const std::string_view label = equippedAlready ? "EQUIPPED" : owned || isGift ? "SELECT" : "PURCHASE";
    QVBaseObject& button = createOfferButton(label, !withinPurse && !owned);
    initCost(coins, gems);
    // Must follow `initCost`, which makes the clip. The price shows just for an ordinary item
    // still to be bought; otherwise an ownership mark or the exclusive text stands there.
    _cclip->object().setActive(!owned && !equippedAlready && !offer.exclusive);
    if ((owned || equippedAlready) && !offer.exclusive) markOwnership();
    if (offer.exclusive)
        addText(*_uiScreen, *headerObj, "deluxeText", offer.exclusiveText,
                rightAligned(subHeading(engine::colors::yellow)), {w2() - innerSide, 0.f, -1.f});

    const SoundEffectsList& sounds = BRAXOAssets::sfx();
    // A gift is not `owned`, so it goes through the purchase handler at a price of 0 although its
    // label says "SELECT". An equipped item gets neither handler.
    if (owned)
        _uiScreen->setObjectInteraction(&button, interactionPhase::all, handlerOf(this, offer.select),
                                        sounds.sfx_uiPositive, 1.2f);
    else if (!equippedAlready && !insufficientCoins && !insufficientGems)
        _uiScreen->setObjectInteraction(&button, interactionPhase::all, handlerOf(this, offer.purchase),
                                        sounds.sfx_uiCoins, 1.2f);
    return owned || withinPurse || equippedAlready;
}

/// In the price's place on a closed row, so that what the hero has or holds shows without opening it.
void UIO_ListItem::markOwnership() {
    QVBaseObject& mark = addSprite(
        *_uiScreen, *headerObj, equippedAlready ? names::sprite("gItemEquippedMark") : names::sprite("gItemOwnedMark"),
        {0.f, 0.f, -1.f});
    mark.setLx(w2() - mark.w2() - innerSide);
}

QVBaseObject& UIO_ListItem::createOfferButton(std::string_view label, bool outOfReach) {
    // Being equipped is tested before being out of reach, here and in the two choices below, so an
    // equipped item never turns red, whatever the purse holds.
    const Color base = equippedAlready ? labelBlue : outOfReach ? BRAXOAssets::gcol_healthRed : white;
    const Color words = equippedAlready ? blue : outOfReach ? white : labelBlue;
    QVBaseObject& button = *_uiScreen->createLabeledRectangularBtn(
        label, base, words, false, 1.f, 0.8f, {},
        equippedAlready || outOfReach ? inertButton : names::sprite("gRectangularBtnOrange"));
    // Under this parent the button is hidden while the row is closed. The local x set next is
    // relative to it, so the parent comes first.
    button.object().setParent(&_expandedContentContainer->object());
    button.setLx(w2() - button.w2() - 10.f);
    button.setY(_itemIcon->y());
    // Starts from whichever is nearer to the viewer, the button or the header: at 0 and -10 the
    // button ends at -35.
    button.setZ(std::min(button.z(), headerObj->z()) + buttonLift);
    return button;
}

void UIO_ListItem::createItemIcon(std::string_view sprite) {
    _itemIcon = &addSprite(*_uiScreen, *headerObj, spriteOr(std::string(sprite), names::sprite("gIconNotFound")));
    // The position is that of the icon's centre, in the header's local units. In a row 400 wide,
    // an icon 80 wide sits at -155, its left edge 5 inside the row's. Its top is 10 below the
    // header's lower edge.
    _itemIcon->object().setLocalPosition(
        {_itemIcon->w2() - w2() + 5.f, -headerObj->h2() - _itemIcon->h2() - 10.f, -1.f});
}

void UIO_ListItem::initWeaponBits() {
    createItemIcon(weapon->getWeaponIcon());
}

void UIO_ListItem::initArmourBits() {
    createItemIcon(armour->armourIconName);
}

void UIO_ListItem::initCost(int coins, int gems) {
    // Drops an earlier clip, so that a second call replaces the price instead of stacking another
    // on it.
    discard(_cclip);
    _cclip = _uiScreen->createCustomObject<UIO_CurrencyClip>("costDisplay");
    _cclip->setCurrencyDisplay(coins, gems, true, true);
    pin(_cclip.get(), *headerObj, {w2() - 15.f, 0.f, -1.f});
}
