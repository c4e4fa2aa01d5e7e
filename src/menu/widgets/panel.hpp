#pragma once
#include <string_view>
#include <vector>

#include "framework/base_object.hpp"

class QVSpriteString;

/// A sprite cut in thirds both ways, whose corners keep their size while the rest stretches, with an optional title.
class UIO_SlicedPanel : public QVBaseObject {
public:
    /// A panel's size never follows its scale.
    float w() const override { return _w; }
    float h() const override { return _h; }

    /// The colour tints both panel and title. An empty title is none, and an empty font the sub-heading font.
    virtual void initObject(std::string_view inSprite, std::string_view inTitle, float inWidth, float inHeight,
                            Color inTitleColor, float titleOffsetX = 0.f, float titelOffsetY = 0.f,
                            std::string_view customTitleFont = {});
    /// Leaves the title as it is.
    void setColor(Color inColor);
    /// Moves the bottom edge to make the panel this high; the top edge, the title and the object itself stay put, so
    /// that the object's position is no longer the panel's middle.
    void extendDown(float height);
    void centerTextHorizontally();
    void centerTextVertically();
    QVSpriteString* objTitle() const;
    float titleBarHeight() const { return _titleBarHeight; }
    void setTitleBarHeight(float height) { _titleBarHeight = height; }

protected:
    /// A line of the mesh's grid: how far it lies from the panel's left or top edge, and across the sprite (0 to 1).
    struct Cut {
        float distance;
        float share;
    };
    using Cuts = std::vector<Cut>;

    virtual void BuildMesh();
    static Cuts stretchedCuts(float length, float spriteLength);
    void buildGrid(const Cuts& columns, const Cuts& rows);
    void createPanelSprite(std::string_view sprite);
    void createTitle(std::string_view title, Color color, Vec2 offset, std::string_view font);

    Ref<QVSpriteString> _objTitle;
    Ref<QVBaseObject> _panel;
    /// How far the title lies below the top edge.
    float _titleHeight = 0.f;
    float _titleBarHeight = 0.f;
};

/// A bar of any width that is as high as its sprite.
class UIO_StretchedPanel final : public UIO_SlicedPanel {
public:
    /// Ignores the height.
    void initObject(std::string_view inSprite, std::string_view inTitle, float inWidth, float inHeight,
                    Color inTitleColor, float titleOffsetX = 0.f, float titelOffsetY = 0.f,
                    std::string_view customTitleFont = {}) override;
    void initObject(std::string_view inSprite, std::string_view inTitle, float inWidth, Color inTitleColor,
                    float titleOffsetX = 0.f, float titelOffsetY = 0.f, std::string_view customTitleFont = {});

private:
    void BuildMesh() override;
};

/// A panel whose middle third is repeated, mirrored every other time, instead of stretched.
class UIO_TiledPanel final : public UIO_SlicedPanel {
private:
    void BuildMesh() override;
    static Cuts tiledCuts(float length, float spriteLength);
};
