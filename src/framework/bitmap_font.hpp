#pragma once
#include <map>

#include "framework/atlas_loader.hpp"
#include "framework/base_object.hpp"

/// One glyph. Fonts are always drawn at half their size in pixels.
class QVBitmapFontCharacter final : public QVSpriteData {
public:
    void initCharacterData(std::string inSpriteName, int inW, int inH, int inOX, int inOY, float inXoffset,
                           float inYoffset, float inXAdvance, char32_t inKeyCode);

    float xOffset = 0.f;
    float yOffset = 0.f;
    float lineHeight = 1.f;
    float xAdvance = 0.f;
    char32_t keyCode = 0;
};

struct QVFontSheet {
    bool ContainsKey(char32_t key) const { return FontDictionary.contains(key); }

    std::map<char32_t, std::shared_ptr<QVBitmapFontCharacter>> FontDictionary;
    float LineHeight = -1.f;
};

/// The loaded fonts, by the name of their description. Constructing one forgets them all.
class QVBitmapFontLoader {
public:
    QVBitmapFontLoader();

    static void loadSheet(std::string_view basePath, std::string_view xmlPath);
    static std::shared_ptr<QVBitmapFontCharacter> getSpriteForKeycode(char32_t inKeycode, std::string_view inFont);
    /// In pixels; -1 for a font that is not loaded or gives none.
    static float GetLineHeight(std::string_view inFont);
    static engine::MaterialPtr getAtlasMaterialNamed(std::string_view inName);
    static engine::TexturePtr getAtlasTextureNamed(std::string_view inName);
    /// Glyphs are sprites, and are matched like them.
    static constexpr auto getSpriteDataArrayFromExistingArrayWithNamesMatching =
        QVAtlasLoader::getSpriteDataArrayFromExistingArrayWithNamesMatching;
};

/// One glyph on screen.
class QVFontCharacterSprite final : public QVBaseObject {
public:
    void createSpriteData(std::shared_ptr<QVSpriteData> inSprite) override;
    /// Does nothing when the font lacks the character.
    void swapFontCharacterByKeycode(char32_t keyCode, std::string_view font);

    std::shared_ptr<QVBitmapFontCharacter> charData;

private:
    engine::MaterialPtr materialOf(const QVSpriteData& sprite) const override;
};
