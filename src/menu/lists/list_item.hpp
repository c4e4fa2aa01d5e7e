#pragma once
#include <memory>
#include <string_view>

#include "framework/base_object.hpp"
#include "framework/interaction.hpp"

class GE_BaseActiveAbility;
class GE_BaseArmour;
class GE_BaseHero;
class GE_BaseWeapon;
class GE_HeroArmour;
class GE_HeroDataFile;
class GE_HeroWeapon;
class ListItemHost;
class QVSpriteString;
class UIO_CurrencyClip;
class UIO_SlicedPanel;

/// One row of a vertical list: a header that opens to show details and a button. Its screen makes the header, sides
/// and bottom and hands them over; for shop and ability rows that screen is a `ListItemHost`.
class UIO_ListItem : public QVBaseObject {
public:
    enum class ITEM_TYPE { ability, weaponShop, weaponInventory, armourShop, armourInventory, locked };

    void init() override;
    void update() override;
    float w() const override;
    float h() const override;
    engine::BoxCollider* addCustomBoxCollider() override;

    /// The height while closed.
    float listItemH() const { return _unexpandedHeight; }
    void arrangeBGItems();
    void setColor(Color inColor);

    void setWeaponData(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseHero* inHero, GE_BaseWeapon* inWeapon,
                       std::shared_ptr<GE_HeroWeapon> inWeaponData);
    void setArmourData(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseHero* inHero, GE_BaseArmour* inArmour,
                       std::shared_ptr<GE_HeroArmour> inArmourData);
    void setItemType(ITEM_TYPE inType) { _itemType = inType; }
    /// Builds the content, once the data is set. A shop row also marks its item as announced in the save slot.
    void initItem();
    void initWeaponBits();
    void initArmourBits();
    void initCost(int coins, int gems);

    void selectSkill(const QVUIInteraction& uiInteraction);
    void purchaseWeapon(const QVUIInteraction& uiInteraction);
    void selectWeapon(const QVUIInteraction& uiInteraction);
    void purchaseArmour(const QVUIInteraction& uiInteraction);
    void selectArmour(const QVUIInteraction& uiInteraction);

    bool isExpanded = false;
    /// Eases between 0 (closed) and 1 (open).
    float expansionLevel = 0.f;
    std::shared_ptr<GE_HeroWeapon> wpnData;
    Ref<GE_BaseWeapon> weapon;
    std::shared_ptr<GE_HeroArmour> armourData;
    Ref<GE_BaseArmour> armour;
    std::shared_ptr<GE_BaseActiveAbility> abilityData;
    int abilitySlot = 0;
    bool equippedAlready = false;
    std::shared_ptr<GE_HeroDataFile> heroData;
    Ref<UIO_SlicedPanel> headerObj;
    Ref<QVBaseObject> sideAObj;
    Ref<QVBaseObject> sideBObj;
    Ref<QVBaseObject> BottomObj;
    /// On the first row of a list: the local y of the list's top edge, and so its scroll position.
    float anchorY = 0.f;
    bool insufficientCoins = false;
    bool insufficientGems = false;
    /// Whether the row lays out its header, sides and bottom every frame.
    bool requireBGItemArrange = false;

private:
    struct Offer;

    ListItemHost* host() const;
    void easeOpen();
    void easeShut();
    void fitHitBox();
    bool closesForAction(const QVUIInteraction& interaction, bool hasRecord);

    void buildForKind();
    void buildAbilityRow();
    void buildAbilityButton(bool unlocked);
    void buildWeaponOffer();
    void buildArmourOffer();
    /// Returns whether the item now counts as announced.
    bool buildOffer(const Offer& offer);
    QVBaseObject& createOfferButton(std::string_view label, bool outOfReach);
    void markOwnership();
    void createItemIcon(std::string_view sprite);
    QVSpriteString& createParagraph(std::string_view name, std::string_view text, std::string_view font, Color color);
    void showWeaponDetails();
    void showArmourDetails();
    QVSpriteString& showArmourProtection();
    void showArmourBonuses(const QVSpriteString& description);
    float depthBelowHeader(const QVBaseObject& part) const;

    Ref<QVBaseObject> _expandedContentContainer;
    Ref<QVBaseObject> _itemIcon;
    /// Darkens the space between the sides.
    Ref<QVBaseObject> _glass;
    /// Set from the row's opening until its closing, so that it asks for one preview only.
    bool _colorStateSelected = false;
    float _unexpandedHeight = 125.f;
    float _expandedHeightAdditional = 120.f;
    float _itemHeight = 125.f;
    Ref<UIO_CurrencyClip> _cclip;
    Ref<engine::BoxCollider> _boxCollider;
    ITEM_TYPE _itemType = ITEM_TYPE::ability;
};
