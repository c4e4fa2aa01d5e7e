#pragma once
#include <chrono>

#include "framework/interaction.hpp"

class GE_BaseHero;
class GE_HeroDataFile;
class QVSpriteString;
class UI_Screen_BaseBRAXOMenuScreen;
class UIO_SlicedPanel;

/// A hero's card: name, portrait and level, with his statistics or, while he is dead, the countdown to his clone.
class UIO_HeroGridCell final : public QVBaseObject {
public:
    enum class ENUM_GridCellType { grid3x3, grid2x3 };

    /// A finished card for a record, or an empty frame for none. The screen's `reviveHero` hears of rushed clones.
    static UIO_HeroGridCell& create(UI_Screen_BaseBRAXOMenuScreen& screen,
                                    const std::shared_ptr<GE_HeroDataFile>& record, float width, bool compactMode);

    /// The card copies what it shows, and has no more need of `inHero`. Compact cards are for the team's grid.
    void initGridCell(const GE_BaseHero* inHero, float inWidth, ENUM_GridCellType inType,
                      QVUIInteraction::Handler reviveMethod, bool compactMode);
    void update() override;
    float w() const override;
    float h() const override;
    QVSpriteString* heroname() const;

    void UpdateReviveDisplay(std::chrono::milliseconds timeLeft);
    /// Recolours the frames and the headings.
    void highlight(Color color);
    /// For a hero who cannot be chosen.
    void dim();

    std::shared_ptr<GE_HeroDataFile> heroData;

private:
    void createPortrait();
    void dressBody();
    void createStatistics(const GE_BaseHero& hero);
    QVBaseObject& createStatisticsBand();
    QVBaseObject& createFigure(std::string_view name, std::string_view icon, std::string_view value, Color color,
                               Vec2 place, float gap);
    void createCloneBlock();
    void rushClone(QVUIInteraction& interaction);

    bool _compactMode = false;
    Ref<UIO_SlicedPanel> _frame;
    Ref<QVBaseObject> _contentContainer;
    Ref<QVBaseObject> _portrait;
    Ref<UIO_SlicedPanel> _portraitFrame;
    Ref<QVSpriteString> _classAndLevel;

    QVUIInteraction::Handler _reviveMethod;
    Ref<QVBaseObject> _reviveBtn;
    Ref<QVSpriteString> _reviveTime;
    Ref<QVSpriteString> _gemAmount;
    Ref<QVBaseObject> _gemIcon;
    float _secondsTimer = 1.f;
    int _lastReviveCost = -1;
};
