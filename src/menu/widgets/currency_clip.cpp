/*
 * Builds a strip of coin and gem counts from right to left and realigns it when the numbers
 * change. `setCurrencyDisplay` creates the parts on its first call; the border getters, the colour
 * setters and `UpdateCurrency` use those parts unchecked, so it must come first. `arrange` derives
 * each position from the part to its right, starting at the gem count, which stays put.
 */
#include "menu/widgets/currency_clip.hpp"

#include "data/code_names.hpp"
#include "data/game_data.hpp"
#include "engine/core/text.hpp"
#include "menu/layout.hpp"
#include "menu/transition.hpp"

using namespace layout;

namespace {

constexpr float compactIconScale = 0.8f;
constexpr float iconGap = 5.f;
constexpr float iconPulse = 1.1f;

// With the count's `lx()` at 0, a string 60 wide and an icon whose `w2()` is 10, the icon is set
// to -75.
void placeLeftOf(QVBaseObject& icon, const QVSpriteString& count) {
    icon.setLx(count.lx() - count.stringWidth() - icon.w2() - iconGap);
}

}  // namespace

float UIO_CurrencyClip::borderLeft() const {
    return _coinIcon->borderLeft();
}

float UIO_CurrencyClip::borderRight() const {
    // The count is right-aligned, so its own position is the clip's right border.
    return _numGems->x();
}

float UIO_CurrencyClip::lBorderLeft() const {
    return _coinIcon->lBorderLeft();
}

float UIO_CurrencyClip::lBorderRight() const {
    return _numGems->lx();
}

void UIO_CurrencyClip::setCurrencyDisplay(int inNumCoins, int inNumGems, bool compactMode,
                                          bool useRedTextAgainstGameDataVals) {
    // Set before the parts are created, because `font` and `createIcon` read it.
    _compactMode = compactMode;
    if (!_gemIcon) {
        const auto colorFor = [&](int amount, int owned) {
            // Owning exactly the amount still counts as enough and stays white.
            return useRedTextAgainstGameDataVals && amount > owned ? engine::colors::red : white;
        };
        _numGems = &createCount("currencyClip_Gems", inNumGems, colorFor(inNumGems, GE_GameData::getNumGems()));
        _gemIcon = &createIcon(names::sprite("gGemIcon"));
        _numCoins =
            &createCount("currencyClip_Coins", inNumCoins, colorFor(inNumCoins, GE_GameData::getNumHeroCoins()));
        _coinIcon = &createIcon(names::sprite("gCoinGoldIcon"));
        arrange();
        // The pulses come after `arrange`, because each item records the pose it finds as its
        // rest. The delays work out at 0.28 s and 0.35 s, so the gem leads the coin.
        UI_Transition_Item::SetPulseAnimation(0.2f, iconPulse, {&_gemIcon->object()});
        UI_Transition_Item::SetPulseAnimation(0.3f, iconPulse, {&_coinIcon->object()});
    }
    setH(_coinIcon->h());
    setW(_numGems->lx() - _coinIcon->lBorderLeft());
}

void UIO_CurrencyClip::UpdateCurrency(int inCoins, int inGems) {
    // White replaces the red of the first display and whatever the colour setters chose.
    _numGems->setString(engine::withThousands(inGems), font(), white);
    _numCoins->setString(engine::withThousands(inCoins), font(), white);
    arrange();
}

void UIO_CurrencyClip::setCoinColor(Color inCoinColor) {
    _numCoins->setColor(inCoinColor);
}

void UIO_CurrencyClip::setGemColor(Color inGemColor) {
    _numGems->setColor(inGemColor);
}

std::string_view UIO_CurrencyClip::font() const {
    return _compactMode ? BRAXOAssets::font_subHeading : BRAXOAssets::font_heading;
}

QVSpriteString& UIO_CurrencyClip::createCount(std::string_view name, int count, Color color) {
    return addText(*_uiScreen, *this, name, engine::withThousands(count),
                   rightAligned({.font = font(), .color = color}));
}

QVBaseObject& UIO_CurrencyClip::createIcon(std::string_view sprite) {
    QVBaseObject& icon = addSprite(*_uiScreen, *this, sprite);
    if (_compactMode) icon.object().setLocalScale(compactIconScale);
    return icon;
}

void UIO_CurrencyClip::arrange() {
    // The order matters: each line reads the position that the one before it has set.
    placeLeftOf(*_gemIcon, *_numGems);
    _numCoins->setLx(_gemIcon->lx() - _gemIcon->w());
    placeLeftOf(*_coinIcon, *_numCoins);
}
