#pragma once
#include <memory>
#include <string_view>

#include "framework/base_object.hpp"
#include "framework/interaction.hpp"

class GE_BaseArmour;
class GE_BaseWeapon;
class GE_HeroDataFile;
class UIO_SlicedPanel;

/// The popup with news for a hero. From the top: a picture band, a title bar, the portrait with an info area beside
/// it, and a footer with the "VIEW" button, whose handler gets the hero's class as its `intVal`.
class UIO_BaseUnlockCell : public QVBaseObject {
public:
    /// Any `topTitle` but the empty one puts the hero's name above the picture band. False when building stopped short.
    bool BuildUnlockPanel(std::shared_ptr<GE_HeroDataFile> inHeroData, std::string_view topTitle,
                          std::string_view midTitle, Color baseColor, Color underlayColor,
                          QVUIInteraction::Handler inCallbackYes, std::string_view stringReturnVal, int intReturnVal,
                          QVUIInteraction::Handler inCallbackNo);

    std::shared_ptr<GE_HeroDataFile> heroData;

protected:
    bool announceItem(std::shared_ptr<GE_HeroDataFile> hero, std::string_view itemName, std::string_view description,
                      QVUIInteraction::Handler onView, QVUIInteraction::Handler onClose);
    /// Takes the model over as the picture.
    void showModel(SceneObject& model, Vec3 eulerAngles);

    // Relative to the frame.
    float pictureHeight() const;
    float pictureMiddle() const;
    float footerLine() const;
    Vec2 infoCentre() const;

    Ref<UIO_SlicedPanel> _frame;

private:
    void createFooter(Color color, QVUIInteraction::Handler onView, std::string_view stringVal, int intVal,
                      QVUIInteraction::Handler onClose);
    void createPortraitRow(std::string_view portraitSprite, std::string_view midTitle, Color color);
    void addIntros();

    Ref<UIO_SlicedPanel> _midSectionTitle;
    Ref<UIO_SlicedPanel> _dividerBottom;
    Ref<UIO_SlicedPanel> _dividerClass;
    Ref<QVBaseObject> _btnYes;
    Ref<QVBaseObject> _btnNo;
};

class UIO_UnlockWeaponCell final : public UIO_BaseUnlockCell {
public:
    void initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseWeapon* inWeapon,
                      QVUIInteraction::Handler inCallbackYes, QVUIInteraction::Handler inCallbackNo);
};

class UIO_UnlockArmourCell final : public UIO_BaseUnlockCell {
public:
    void initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, GE_BaseArmour* inArmour,
                      QVUIInteraction::Handler inCallbackYes, QVUIInteraction::Handler inCallbackNo);
};

class UIO_UnlockSkillCell final : public UIO_BaseUnlockCell {
public:
    void initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, QVUIInteraction::Handler inCallbackYes,
                      QVUIInteraction::Handler inCallbackNo);
};
