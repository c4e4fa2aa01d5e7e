/*
 * Runs a list row that opens and shuts smoothly and passes purchases and selections on to the
 * screen that hosts it. isExpanded is the wish and expansionLevel the state that follows it:
 * update() eases the level, derives _itemHeight from it and then lays out the background pieces.
 * Opening may start a weapon preview at the host and shutting asks for the original weapon back.
 * The purchase and select handlers for weapons and armour share closesForAction(), which also
 * shuts the row.
 */
#include "menu/lists/list_item.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "framework/time.hpp"
#include "heroes/hero.hpp"
#include "menu/layout.hpp"
#include "menu/lists/list_item_host.hpp"
#include "menu/widgets/currency_clip.hpp"
#include "menu/widgets/panel.hpp"
#include "services/analytics.hpp"
#include "units/armour.hpp"
#include "units/weapons/weapon.hpp"

namespace {

/// The content shows once the row is this far open.
constexpr float openEnough = 0.9f;
constexpr float touchMargin = 10.f;

}  // namespace

void UIO_ListItem::init() {
    QVBaseObject::init();
    _expandedContentContainer = &layout::pin(_parentSystem->createCustomObject("expandedStateContent"), *this);
}

// Null when the screen is not a ListItemHost, so callers check it before use.
ListItemHost* UIO_ListItem::host() const {
    return dynamic_cast<ListItemHost*>(_uiScreen.get());
}

float UIO_ListItem::w() const {
    return headerObj ? headerObj->w() : 1.f;
}

// Header plus side piece, and never below 1, even before the pieces exist.
float UIO_ListItem::h() const {
    return std::max(1.f, (headerObj ? headerObj->h() : 0.f) + (sideAObj ? sideAObj->h() : 0.f));
}

engine::BoxCollider* UIO_ListItem::addCustomBoxCollider() {
    if (!headerObj) return QVBaseObject::addCustomBoxCollider();
    _boxCollider = &object().add<engine::BoxCollider>();
    fitHitBox();
    return _boxCollider;
}

void UIO_ListItem::fitHitBox() {
    _boxCollider->size = {w(), h() + touchMargin, 1.f};
    _boxCollider->center = {0.f, sideAObj ? headerObj->h2() + sideAObj->ly() : 0.f, 0.f};
}

// Needs the header, both sides and the bottom piece; the glass and the hit box are optional. The
// order matters: the bottom, the glass and the hit box are all measured from the sides just
// scaled.
void UIO_ListItem::arrangeBGItems() {
    // Keeps the row centred on its origin as it grows: a height of 200 and a header of 60 give 70,
    // so the header's top is at 100.
    headerObj->setLy(_itemHeight * 0.5f - headerObj->h2());
    _expandedContentContainer->object().setPosition(headerObj->position());

    // The side fills what the header leaves, plus 1 of overlap: 200 - 60 + 1 = 141, which over a
    // base height of 47 is a scale of 3.
    const Vec3 sideScale{1.f, (_itemHeight - headerObj->h() + 1.f) / sideAObj->baseH(), 1.f};
    for (QVBaseObject* side : {sideAObj.get(), sideBObj.get()}) {
        side->object().setLocalScale(sideScale);
        side->setLy(2.f - headerObj->h2());
    }
    BottomObj->setLy(sideAObj->lBorderBottom() + BottomObj->h2());
    if (_glass) {
        _glass->object().setLocalScale({w() / _glass->baseW(), sideAObj->h() / _glass->baseH(), 1.f});
        _glass->setLy(sideAObj->ly());
    }
    if (_boxCollider) fitHitBox();
}

void UIO_ListItem::setColor(Color inColor) {
    if (headerObj) headerObj->setColor(inColor);
    for (const QVBaseObject* piece : {sideAObj.get(), sideBObj.get(), BottomObj.get()})
        if (piece) layout::tint(*piece, inColor);
}

void UIO_ListItem::update() {
    // A locked row stays shut even when isExpanded is set.
    if (isExpanded && _itemType != ITEM_TYPE::locked)
        easeOpen();
    else
        easeShut();
    _itemHeight = _unexpandedHeight + _expandedHeightAdditional * expansionLevel;
    if (requireBGItemArrange) arrangeBGItems();

    if (_cclip && insufficientCoins) _cclip->setCoinColor(engine::colors::red);
    if (_cclip && insufficientGems) _cclip->setGemColor(engine::colors::red);
    QVBaseObject::update();
}

void UIO_ListItem::easeOpen() {
    const bool offersWeapon = (_itemType == ITEM_TYPE::weaponShop && weapon) || _itemType == ITEM_TYPE::weaponInventory;
    // The exchange makes this true for one frame per opening, so the preview is not requested
    // again while the row stays open.
    const bool justOpened = !std::exchange(_colorStateSelected, true);
    if (justOpened && offersWeapon && !equippedAlready && host()) host()->previewWeapon(weapon, this);

    // Covers a share of the remaining way each frame: at a share of 0.5 the level goes 0.5, 0.75,
    // 0.875, 0.9375, and the content appears with the fourth step.
    expansionLevel += (1.f - expansionLevel) * QVTime::delta50;
    _expandedContentContainer->object().setActive(expansionLevel > openEnough);
}

void UIO_ListItem::easeShut() {
    // The flag is set for each type of row that opens, so the host gets this call even from a row
    // that previewed no weapon.
    if (std::exchange(_colorStateSelected, false) && host()) host()->restoreOriginalWeapon(this, false);
    _expandedContentContainer->object().setActive(false);
    expansionLevel -= expansionLevel * QVTime::delta20;
}

void UIO_ListItem::setWeaponData(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseHero* inHero,
                                 GE_BaseWeapon* inWeapon, std::shared_ptr<GE_HeroWeapon> inWeaponData) {
    heroData = std::move(inHeroData);
    weapon = inWeapon;
    wpnData = std::move(inWeaponData);
    if (weapon) weapon->setWeaponOwner(inHero);
}

void UIO_ListItem::setArmourData(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseHero* inHero,
                                 GE_BaseArmour* inArmour, std::shared_ptr<GE_HeroArmour> inArmourData) {
    heroData = std::move(inHeroData);
    armour = inArmour;
    armourData = std::move(inArmourData);
    if (armour) armour->armourOwner = inHero;
}

bool UIO_ListItem::closesForAction(const QVUIInteraction& interaction, bool hasRecord) {
    // pressButton() stands first so that it sees each interaction, even without a record or a
    // host. A true result promises the caller both of them.
    if (!interaction.pressButton(1.07f) || !hasRecord || !host()) return false;
    isExpanded = false;
    return true;
}

void UIO_ListItem::purchaseWeapon(const QVUIInteraction& uiInteraction) {
    if (!closesForAction(uiInteraction, wpnData != nullptr)) return;
    engine::log::info("purchase weapon");
    host()->purchaseWeapon(wpnData, weapon);
    Analytics::LogEvent("UI - Purchase Weapon", false, {"weapon", weapon->name()});
}

void UIO_ListItem::selectWeapon(const QVUIInteraction& uiInteraction) {
    if (!closesForAction(uiInteraction, wpnData != nullptr)) return;
    host()->selectWeapon(wpnData, weapon);
    Analytics::LogEvent("UI - Select Weapon", false, {"weapon", weapon->name()});
}

void UIO_ListItem::purchaseArmour(const QVUIInteraction& uiInteraction) {
    if (!closesForAction(uiInteraction, armourData != nullptr)) return;
    host()->purchaseArmour(armourData, armour);
    Analytics::LogEvent("UI - Purchase Armour", false, {"armour", armour->name()});
}

void UIO_ListItem::selectArmour(const QVUIInteraction& uiInteraction) {
    if (!closesForAction(uiInteraction, armourData != nullptr)) return;
    host()->selectArmour(armourData, armour);
    Analytics::LogEvent("UI - Select Armour", false, {"armour", armour->name()});
}

// The skill comes from the button's stringVal and the row adds only its slot. Unlike the other
// actions, this one leaves the row open.
void UIO_ListItem::selectSkill(const QVUIInteraction& uiInteraction) {
    if (!uiInteraction.isUp() || !host()) return;
    host()->swapSkill(uiInteraction.stringVal, abilitySlot);
    Analytics::LogEvent("UI - Select Skill", false, {"skill", uiInteraction.stringVal});
}
