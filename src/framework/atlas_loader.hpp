#pragma once
#include <array>

#include "framework/vocabulary.hpp"

/// One image of a texture atlas, with the quad of each of its animation frames.
/// Corners run top left, top right, bottom left, bottom right, in units around the origin.
class QVSpriteData {
public:
    virtual ~QVSpriteData() = default;

    virtual void initData(std::string inSpriteName, int inW, int inH, int inOX, int inOY, int inFW, int inFH, int inFX,
                          int inFY);
    void prepArraysWithNumFrames(int inNumFrames);
    void createBaseRenderDataFromSourceSize(int inSW, int inSH);
    /// `inFrameNum` counts from 1.
    virtual void addRenderDataFromSourceWidth(int inSW, int inSH, int inFrameNum, int inWidth, int inHeight, float inOX,
                                              float inOY, int inFW, int inFH, int inFX, int inFY);
    /// These count from 0.
    const std::array<Vec3, 4>& getVertices(int frameNum) const { return _vList[frameNum]; }
    const std::array<Vec2, 4>& getUVs(int frameNum) const { return _uvList[frameNum]; }
    std::array<Vec2, 4>& editUVs(int frameNum) { return _uvList[frameNum]; }

    std::string atlasTexName;
    std::string spriteName;
    int sw = 0, sh = 0;  ///< The texture's size in pixels.
    int ox = 0, oy = 0;  ///< The image's corner, from the texture's top left.
    int w = 0, h = 0;
    int fw = 0, fh = 0;  ///< The frame before its clear edges were trimmed; 0 when they were not.
    int fx = 0, fy = 0;
    int totalFrames = 1;
    bool isBitmapFontCharacter = false;
    /// From a double-resolution atlas, so its quad is half its size in pixels.
    bool is2X = false;

private:
    std::vector<std::array<Vec3, 4>> _vList;
    std::vector<std::array<Vec2, 4>> _uvList;
};

/// The sprites of all loaded sheets, by name. Constructing one starts the registry afresh.
class QVAtlasLoader {
public:
    using Sprite = std::shared_ptr<QVSpriteData>;

    QVAtlasLoader();

    /// Loading a sheet that is loaded does nothing. An empty shader name stands for the default.
    static void loadSheet(std::string_view basePath, std::string_view xmlPath, bool enable2X,
                          std::string_view inCustomShader = {});
    static void unloadSheet(std::string_view basePath, std::string_view xmlPath, bool enable2X);

    static Sprite getSpriteNamed(std::string_view inName);
    static bool checkSpriteExists(std::string_view inName);
    static engine::MaterialPtr getAtlasMaterialNamed(std::string_view inName);
    static engine::TexturePtr getAtlasTextureNamed(std::string_view inName);

    /// The images, but for `inBaseExclude`, whose name up to the first "_" is `inStringMatch`.
    static std::vector<Sprite> getSpriteDataArrayFromExistingArrayWithNamesMatching(std::string_view inStringMatch,
                                                                                    const std::vector<Sprite>& inArray,
                                                                                    const Sprite& inBaseExclude);
};
