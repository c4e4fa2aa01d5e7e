#pragma once
#include <memory>
#include <string_view>

#include "framework/base_object.hpp"
#include "framework/interaction.hpp"

class GE_BaseHero;
class GE_HeroDataFile;
class UIO_SlicedPanel;

/// The popup about a dead hero: a model that the player can spin, a title, a message and one button.
class UIO_BaseDeadCell : public QVBaseObject {
public:
    void BuildDeadPanel(std::shared_ptr<GE_HeroDataFile> inHeroData, std::string_view midTitle,
                        std::string_view message, Color baseColor, Color underlayColor,
                        QVUIInteraction::Handler inCallbackYes, std::string_view yesBtnText,
                        std::string_view stringReturnVal, int intReturnVal);
    void update() override;
    void heroDrag(const QVUIInteraction& uiInteraction);
    /// The screen hands its touch moves on to this.
    void RotateHero(Vec3 tVec);

    std::shared_ptr<GE_HeroDataFile> heroData;

protected:
    Ref<QVBaseObject> _btnYes;

private:
    void createHeroModel();
    void createMessage(std::string_view message, std::string_view title, Color color);
    void createDragArea();
    void liftAboveTitle();

    Ref<GE_BaseHero> _deadHero;
    bool _heroDrag = false;
    bool _heroGreyed = false;
    Ref<UIO_SlicedPanel> _frame;
    Ref<UIO_SlicedPanel> _midSectionTitle;
};

/// The popup of a free revive.
class UIO_UnlockReviveCell final : public UIO_BaseDeadCell {
public:
    float w() const override { return _w; }
    float h() const override { return _h; }

    void initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, QVUIInteraction::Handler inCallbackYes);
};
