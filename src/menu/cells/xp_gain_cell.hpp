#pragma once
#include <memory>

#include "framework/base_object.hpp"

class GE_HeroDataFile;
class QVSpriteString;
class UIO_NotificationCircle;
class UIO_SlicedPanel;

/// One hero's line of the experience panel. Its bar fills once for each level gained, faster each time.
class UIO_HeroXpGainCell final : public QVBaseObject {
public:
    void update() override;
    float w() const override { return _w; }
    float h() const override { return _h; }

    /// Takes the record with the mission's `xpGained` already in it, and counts up from what it had before.
    void initGridCell(std::shared_ptr<GE_HeroDataFile> inHeroData, Color inColor, float inWidth, int xpGained);
    /// Starts the next pass after a level-up.
    void ResetXpBar();

    std::shared_ptr<GE_HeroDataFile> heroData;

private:
    /// The fraction of the shown level that an amount of XP stands for.
    float progressAt(int xp) const;
    void measureFirstPass(int xpBefore, int xpGained);
    void markKilled();
    void createBar();
    void createTrack();
    void showClassAndLevel(int level);
    void showFill(float fraction);
    void tick(float step);
    void celebrateLevel();

    float _xpPreNormalised = 0.f;
    float _xpPostNormalised = 0.f;
    int _level = 0;
    float _barSpeed = 1.f;
    Ref<UIO_SlicedPanel> _title;
    Ref<QVBaseObject> _portrait;
    Ref<QVSpriteString> _heroClass;
    Ref<QVBaseObject> _gainBarUnder;
    Ref<QVBaseObject> _gainBarPost;
    Ref<QVBaseObject> _leadingEdge;
    Ref<QVSpriteString> _levelUpLabel;
    Ref<UIO_NotificationCircle> _skillNotification;
    Color _textColor;
    float xpBarTimer = 0.f;
    float xpSoundTimer = 0.f;
};

/// A small portrait with the XP that its hero earned and a bar toward the next level.
class UIO_HeroLevelupDisplay final : public QVBaseObject {
public:
    void initObject(const GE_HeroDataFile& inData);
};
