#pragma once
#include <string_view>

#include "framework/base_object.hpp"

class QVSpriteString;

/// Coins and gems with their icons, laid out leftwards from the clip's origin.
class UIO_CurrencyClip final : public QVBaseObject {
public:
    float borderLeft() const override;
    float borderRight() const override;
    float lBorderLeft() const override;
    float lBorderRight() const override;

    /// Builds the clip; later calls leave the numbers alone. Red marks what is more than the player has.
    void setCurrencyDisplay(int inNumCoins, int inNumGems, bool compactMode, bool useRedTextAgainstGameDataVals);
    void UpdateCurrency(int inCoins, int inGems);
    void setCoinColor(Color inCoinColor);
    void setGemColor(Color inGemColor);

private:
    std::string_view font() const;
    QVSpriteString& createCount(std::string_view name, int count, Color color);
    QVBaseObject& createIcon(std::string_view sprite);
    void arrange();

    bool _compactMode = false;
    Ref<QVBaseObject> _coinIcon;
    Ref<QVSpriteString> _numCoins;
    Ref<QVBaseObject> _gemIcon;
    Ref<QVSpriteString> _numGems;
};
