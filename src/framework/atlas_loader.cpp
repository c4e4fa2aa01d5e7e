/*
 * Turns sprite sheets described in XML into named sprites with finished quads and texture
 * coordinates, and makes one material for each atlas texture. `loadSheet` reads the description,
 * finds the texture, collects the images, joins animation frames and enters the results in
 * `loaded`, where the getters look them up and from which `unloadSheet` removes them. That state
 * is shared by the whole program and not held in a loader object. Constructing a `QVAtlasLoader`
 * empties it and finds the default shader, so this has to come before any sheet is loaded.
 */
#include "framework/atlas_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/platform/display.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "framework/device_data.hpp"
#include "framework/sheet_files.hpp"
#include "framework/tools.hpp"

namespace {

using sheet_files::integer;
using sheet_files::lookUp;
using Sprite = QVAtlasLoader::Sprite;

constexpr int tallestSingleResolutionScreen = 750;
constexpr std::string_view firstFrameSuffix = "_f0001";

// `atlasMaterials` is keyed by texture name, and each sprite repeats that name in `atlasTexName`;
// `unloadSheet` relies on this link to find an atlas's sprites.
struct Atlases {
    sheet_files::Registry<engine::MaterialPtr> atlasMaterials;
    sheet_files::Registry<Sprite> templateSprites;
    const engine::Shader* unlitShader = nullptr;
} loaded;

// The default shader is forgotten too, and only a new `QVAtlasLoader` looks it up again.
const engine::ResetHook forgetAtlases([] { loaded = {}; });

bool usesDoubleResolution(bool enable2X) {
    // A height of 750 still takes the single-resolution sheet; 751 takes the double one if the
    // other two conditions hold.
    return enable2X && engine::display::height() > tallestSingleResolutionScreen && QVDeviceData::isHD();
}

std::string descriptionName(std::string_view xmlPath, bool enable2X) {
    return std::string(xmlPath).append(usesDoubleResolution(enable2X) ? "@2x" : "");
}

// An unknown name is logged and gets the default shader, so the sheet still loads.
const engine::Shader* shaderNamed(std::string_view name) {
    if (name.empty()) return loaded.unlitShader;
    const engine::Shader* shader = engine::resources::shader(name);
    if (!shader) engine::log::error("QVAtlasLoader > failed to find unlit shader {}", name);
    return shader ? shader : loaded.unlitShader;
}

// Gives null for an unusable element, which `loadSheet` leaves out while it keeps the rest of the
// sheet.
Sprite readImage(pugi::xml_node element) {
    const std::string path = element.attribute("name").value();
    const auto x = integer(element, "x"), y = integer(element, "y");
    const auto width = integer(element, "width"), height = integer(element, "height");
    // The frame attributes have 0 to fall back on, and a frame width of 0 later means that the
    // image was not trimmed.
    const auto frameX = integer(element, "frameX", 0), frameY = integer(element, "frameY", 0);
    const auto frameWidth = integer(element, "frameWidth", 0), frameHeight = integer(element, "frameHeight", 0);
    if (path.empty() || !x || !y || !width || !height || !frameX || !frameY || !frameWidth || !frameHeight) {
        engine::log::error("QVAtlasLoader > skipping a malformed SubTexture: {}", path);
        return nullptr;
    }
    auto image = std::make_shared<QVSpriteData>();
    // "ui/run_f0001" becomes "run_f0001". Without a slash, `npos + 1` wraps to 0 and the whole
    // name is kept.
    image->initData(path.substr(path.rfind('/') + 1), *width, *height, *x, *y, *frameWidth, *frameHeight, *frameX,
                    *frameY);
    return image;
}

/// The first frame of an animation takes the animation's name, and the other frames' quads.
void buildFrames(const Sprite& image, const std::vector<Sprite>& sheet, const engine::Texture& texture) {
    std::vector<Sprite> laterFrames;
    if (const std::size_t suffix = image->spriteName.find(firstFrameSuffix); suffix != std::string::npos) {
        // Shortened before the search, which matches against the bare name: "run_f0001" becomes
        // "run" and then finds "run_f0002".
        image->spriteName.resize(suffix);
        laterFrames =
            QVAtlasLoader::getSpriteDataArrayFromExistingArrayWithNamesMatching(image->spriteName, sheet, image);
    }
    image->totalFrames = static_cast<int>(laterFrames.size()) + 1;
    // The lists get their full size first, because the render data is written by index.
    image->prepArraysWithNumFrames(image->totalFrames);
    image->createBaseRenderDataFromSourceSize(texture.width(), texture.height());
    // Frame 1 is the image itself, so the increment before use numbers the later ones from 2. They
    // follow their order in the sheet, not the numbers in their names.
    int frameNumber = 1;
    for (const Sprite& frame : laterFrames)
        image->addRenderDataFromSourceWidth(texture.width(), texture.height(), ++frameNumber, frame->w, frame->h,
                                            static_cast<float>(frame->ox), static_cast<float>(frame->oy), frame->fw,
                                            frame->fh, frame->fx, frame->fy);
}

// The later sprite wins when two share a name, and from then on the entry belongs to the later
// atlas.
void registerImage(const Sprite& image) {
    Sprite& entry = loaded.templateSprites[image->spriteName];
    if (entry)
        engine::log::warning("more than one sprite was loaded with the name: {} newAtlas: {} oldAtlas: {}",
                             image->spriteName, image->atlasTexName, entry->atlasTexName);
    entry = image;
}

/// How far the centre of a trimmed image lies from the centre of its frame. The halving is in whole pixels.
float trimShift(int frameOffset, int imageSize, int frameSize) {
    // With an offset of -4, an image 11 wide and a frame 20 wide, this is 4 + 5 - 10 = -1: the
    // image sits one pixel left of the centre.
    return std::abs(static_cast<float>(frameOffset)) + static_cast<float>(imageSize / 2) -
           static_cast<float>(frameSize) * 0.5f;
}

}  // namespace

void QVSpriteData::initData(std::string inSpriteName, int inW, int inH, int inOX, int inOY, int inFW, int inFH,
                            int inFX, int inFY) {
    spriteName = std::move(inSpriteName);
    std::tie(w, h, ox, oy) = std::tie(inW, inH, inOX, inOY);
    std::tie(fw, fh, fx, fy) = std::tie(inFW, inFH, inFX, inFY);
    totalFrames = 1;
}

void QVSpriteData::prepArraysWithNumFrames(int inNumFrames) {
    _vList.resize(inNumFrames);
    _uvList.resize(inNumFrames);
}

void QVSpriteData::createBaseRenderDataFromSourceSize(int inSW, int inSH) {
    addRenderDataFromSourceWidth(inSW, inSH, 1, w, h, static_cast<float>(ox), static_cast<float>(oy), fw, fh, fx, fy);
}

// Writes the quad and texture coordinates of one frame. `inFrameNum` counts from 1 and must lie
// within the size given to `prepArraysWithNumFrames`.
void QVSpriteData::addRenderDataFromSourceWidth(int inSW, int inSH, int inFrameNum, int inWidth, int inHeight,
                                                float inOX, float inOY, int inFW, int inFH, int inFX, int inFY) {
    sw = inSW;
    sh = inSH;
    const Vec2 size(inWidth, inHeight);
    // The vertical shift is negated because offsets count downwards while the quad's y axis points
    // up.
    const Vec2 center = inFW == 0 ? Vec2(0.f) : Vec2(trimShift(inFX, inWidth, inFW), -trimShift(inFY, inHeight, inFH));
    // A double-resolution image has twice the pixels for the same size on screen, so one 100
    // pixels wide gives a quad 50 wide.
    const float scale = is2X ? 0.5f : 1.f;
    const Vec2 low = scale * (center - size * 0.5f);
    const Vec2 high = scale * (center + size * 0.5f);
    // The corners run top left, top right, bottom left, bottom right. `_uvList` below uses the
    // same order, and the two must change together.
    _vList[inFrameNum - 1] = {{{low.x, high.y, 0.f}, {high.x, high.y, 0.f}, {low.x, low.y, 0.f}, {high.x, low.y, 0.f}}};

    // Pixel rows count from the top, texture coordinates from the bottom.
    const Vec2 textureSize(sw, sh);
    const Vec2 extent = size / textureSize;
    // A sprite 64 high at the top of a texture 256 high has an extent of 0.25, so it runs from 1 -
    // 0 - 0.25 = 0.75 up to 1.
    const Vec2 from{inOX / textureSize.x, 1.f - inOY / textureSize.y - extent.y};
    const Vec2 to = from + extent;
    _uvList[inFrameNum - 1] = {{{from.x, to.y}, {to.x, to.y}, {from.x, from.y}, {to.x, from.y}}};
}

QVAtlasLoader::QVAtlasLoader() {
    // Replaces the whole state, so sheets loaded before this are no longer found by name.
    loaded = {.unlitShader = engine::resources::shader("spriteAtlasTransparent")};
    if (!loaded.unlitShader) engine::log::error("QVAtlasLoader > failed to find unlit shader (Unlit/Texture)");
}

void QVAtlasLoader::loadSheet(std::string_view basePath, std::string_view xmlPath, bool enable2X,
                              std::string_view inCustomShader) {
    pugi::xml_document description;
    if (!sheet_files::readDescription(description, basePath, descriptionName(xmlPath, enable2X))) return;
    const std::string textureName = sheet_files::textureName(description, "TextureAtlas", "imagePath");
    // The texture name identifies a sheet. Loading it again changes nothing, even with another
    // shader.
    if (loaded.atlasMaterials.contains(textureName)) return;
    const engine::TexturePtr texture = engine::resources::texture(std::string(basePath) + textureName);
    if (!texture)
        return engine::log::error(
            "QVAtlasLoader > failed to load atlas texture (filename:{}) referenced in atlas XML: {}", textureName,
            xmlPath);

    // Entered only once the texture is found, so a failed load leaves no entry behind and can be
    // tried again.
    engine::MaterialPtr& material = loaded.atlasMaterials[textureName];
    material = engine::Material::create("atlas_" + textureName, shaderNamed(inCustomShader));
    material->mainTexture = texture;

    // All images are read before frames are joined, since an animation's later frames may stand
    // anywhere in the sheet.
    std::vector<Sprite> images;
    for (const pugi::xpath_node& element : sheet_files::elements(description, "SubTexture"))
        if (Sprite image = readImage(element.node())) images.push_back(std::move(image));
    for (const Sprite& image : images) {
        // Must be set before `buildFrames`, which scales the quads by it.
        image->is2X = usesDoubleResolution(enable2X);
        image->atlasTexName = textureName;
        buildFrames(image, images, *texture);
        registerImage(image);
    }
}

// Needs the same path and `enable2X` as the load, because they choose the description that names
// the texture.
void QVAtlasLoader::unloadSheet(std::string_view basePath, std::string_view xmlPath, bool enable2X) {
    pugi::xml_document description;
    if (!sheet_files::readDescription(description, basePath, descriptionName(xmlPath, enable2X))) return;
    const std::string textureName = sheet_files::textureName(description, "TextureAtlas", "imagePath");
    if (loaded.atlasMaterials.erase(textureName) == 0)
        return engine::log::error("atlasMaterials does not contain key: {}", textureName);
    // Goes by the atlas recorded in the sprite, so a name since taken over by another atlas stays.
    std::erase_if(loaded.templateSprites, [&](const auto& entry) { return entry.second->atlasTexName == textureName; });
}

Sprite QVAtlasLoader::getSpriteNamed(std::string_view inName) {
    Sprite sprite = lookUp(loaded.templateSprites, inName);
    if (!sprite) QVLog::Warn(fmt::format("QVAtlasLoader > no sprite exists named: {}", inName));
    return sprite;
}

// Unlike `getSpriteNamed`, this gives no warning for an unknown name.
bool QVAtlasLoader::checkSpriteExists(std::string_view inName) {
    return loaded.templateSprites.contains(inName);
}

// Expects the texture name as the description gives it, without the "atlas_" that is put before
// the material's own name.
engine::MaterialPtr QVAtlasLoader::getAtlasMaterialNamed(std::string_view inName) {
    engine::MaterialPtr material = lookUp(loaded.atlasMaterials, inName);
    if (!material) QVLog::Warn(fmt::format("QVAtlasLoader > no material exists named: {}", inName));
    return material;
}

engine::TexturePtr QVAtlasLoader::getAtlasTextureNamed(std::string_view inName) {
    const engine::MaterialPtr material = lookUp(loaded.atlasMaterials, inName);
    if (!material) QVLog::Warn(fmt::format("QVAtlasLoader > no texture exists named: {}", inName));
    return material ? material->mainTexture : nullptr;
}

std::vector<Sprite> QVAtlasLoader::getSpriteDataArrayFromExistingArrayWithNamesMatching(
    std::string_view inStringMatch, const std::vector<Sprite>& inArray, const Sprite& inBaseExclude) {
    std::vector<Sprite> matches;
    for (const Sprite& image : inArray) {
        const std::string& name = image->spriteName;
        // The first underscore must come right after the searched name, so "run" matches
        // "run_f0002" but not "runner_f0002". The base image is excluded by identity, not by name.
        if (image != inBaseExclude && name.find('_') == inStringMatch.size() && name.starts_with(inStringMatch))
            matches.push_back(image);
    }
    return matches;
}
