#pragma once
#include <optional>

#include "framework/base_object.hpp"

/// A sprite that shows only a fraction of itself: a bar that is cut off, or a wedge swept round a pivot.
class UIO_FilledSprite final : public QVBaseObject {
public:
    /// Bars grow from the left or the bottom. The wedges pivot at the bottom left corner (counter-clockwise), the
    /// middle of the bottom edge (clockwise) and the centre (counter-clockwise from the top).
    enum class FillType { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// A point of the sprite with its place in the texture.
    struct Corner {
        Vec2 position{0.f};
        Vec2 uv{0.f};
    };

    /// `invert` starts from the other end. An amount of 0 hides the sprite.
    void Fill(FillType fillType, float fillAmount, bool invert);
    float FillAmount() const { return _fillAmount; }
    /// Does not redraw.
    void setFillAmount(float amount) { _fillAmount = amount; }
    /// Remembers the whole sprite, from which every fill starts. The first fill does this itself.
    void InitFilledSprite();

private:
    struct Whole {
        Corner bottomLeft;
        Corner topRight;
    };

    std::optional<Whole> _whole;
    float _fillAmount = 0.f;
};
